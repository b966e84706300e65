#pragma once

// File names are bytes on Unix. A name that is not valid UTF-8 (a Latin-1
// name on a UTF-8 system) would lose its odd bytes on the way into a QString
// and could then be neither read nor written. This locale codec is UTF-8
// that keeps such bytes: each one becomes a lone low surrogate (U+DC80 to
// U+DCFF) and turns back into the same byte when the name is encoded again.
namespace FileNameCodec {

// Makes the codec the locale codec when the locale's is UTF-8, so that
// arguments, QFile::decodeName and QFile::encodeName carry any name through
// unchanged. Call before the arguments are read.
void installForUtf8Locale();

} // namespace FileNameCodec
