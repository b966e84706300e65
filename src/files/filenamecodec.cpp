/*
 * Replaces the locale codec, when that codec is UTF-8, with one that decodes valid UTF-8 as usual.
 * Each byte that is not part of a valid sequence is kept as a code unit between U+DC80 and U+DCFF.
 * Encoding turns those units back into the same bytes, so a byte string that is not valid UTF-8
 * comes back unchanged after decoding and encoding again. sequenceLength checks one sequence at a
 * time, and neither conversion keeps any state between calls.
 */
#include "filenamecodec.h"

#include <QTextCodec>

namespace FileNameCodec {

namespace {

constexpr ushort EscapeBase = 0xDC00; // bytes 0x80..0xFF as U+DC80..U+DCFF

// The length of the valid UTF-8 sequence at `in`, 0 when it is none.
int sequenceLength(const uchar *in, int available, uint &codePoint)
{
    const uchar b = in[0];
    int length = 0;
    uint min = 0;
    // Bytes below 0x80 are always valid, so escapes only ever cover 0x80 to 0xFF.
    if (b < 0x80) {
        codePoint = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        length = 2;
        codePoint = b & 0x1F;
        min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3;
        codePoint = b & 0x0F;
        min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4;
        codePoint = b & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is invalid.
    if (length > available)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((in[i] & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9, while C0 AF
        // builds 0x2F, which is below min 0x80 and so is rejected.
        codePoint = codePoint << 6 | (in[i] & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no UTF-8.
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

class EscapingUtf8Codec : public QTextCodec
{
public:
    QByteArray name() const override { return QByteArrayLiteral("UTF-8 (file names)"); }
    int mibEnum() const override { return -106; } // none of the registered numbers

protected:
    QString convertToUnicode(const char *chars, int length, ConverterState *) const override
    {
        const uchar *in = reinterpret_cast<const uchar *>(chars);
        QString out;
        out.reserve(length);
        for (int i = 0; i < length;) {
            uint codePoint = 0;
            const int n = sequenceLength(in + i, length - i, codePoint);
            // Only this byte is escaped; the scan resumes at the next byte, so the bytes after a
            // broken lead byte are decoded on their own.
            if (n == 0) {
                out += QChar(ushort(EscapeBase + in[i]));
                ++i;
                continue;
            }
            // Code points above U+FFFF become a surrogate pair.
            if (QChar::requiresSurrogates(codePoint)) {
                out += QChar(QChar::highSurrogate(codePoint));
                out += QChar(QChar::lowSurrogate(codePoint));
            } else {
                out += QChar(ushort(codePoint));
            }
            i += n;
        }
        return out;
    }

    QByteArray convertFromUnicode(const QChar *chars, int length, ConverterState *) const override
    {
        QByteArray out;
        // Three bytes per UTF-16 unit is the most any unit needs; a surrogate pair gives four
        // bytes for two units.
        out.reserve(length * 3);
        for (int i = 0; i < length; ++i) {
            const ushort u = chars[i].unicode();
            uint codePoint = u;
            // A valid pair is joined first, so only lone surrogates reach the escape and '?'
            // cases.
            if (QChar::isHighSurrogate(u) && i + 1 < length &&
                QChar::isLowSurrogate(chars[i + 1].unicode())) {
                codePoint = QChar::surrogateToUcs4(u, chars[++i].unicode());
            } else if (u >= EscapeBase + 0x80 && u <= EscapeBase + 0xFF) {
                out += char(u - EscapeBase); // an escaped byte goes back as it came
                continue;
            } else if (QChar::isSurrogate(u)) {
                // Lone surrogates outside the escape range have no UTF-8 form.
                out += '?';
                continue;
            }
            if (codePoint < 0x80) {
                out += char(codePoint);
            } else if (codePoint < 0x800) {
                out += char(0xC0 | codePoint >> 6);
                out += char(0x80 | (codePoint & 0x3F));
            } else if (codePoint < 0x10000) {
                out += char(0xE0 | codePoint >> 12);
                out += char(0x80 | (codePoint >> 6 & 0x3F));
                out += char(0x80 | (codePoint & 0x3F));
            } else {
                // Four bytes for code points from U+10000: U+1F600 gives F0 9F 98 80.
                out += char(0xF0 | codePoint >> 18);
                out += char(0x80 | (codePoint >> 12 & 0x3F));
                out += char(0x80 | (codePoint >> 6 & 0x3F));
                out += char(0x80 | (codePoint & 0x3F));
            }
        }
        return out;
    }
};

} // namespace

void installForUtf8Locale()
{
    QTextCodec *locale = QTextCodec::codecForLocale();
    // Any other locale encoding keeps its own codec.
    if (!locale || locale->mibEnum() != 106) // 106: UTF-8
        return;
    // A codec registers itself when it is made and lives as long as the process.
    QTextCodec::setCodecForLocale(new EscapingUtf8Codec);
}

} // namespace FileNameCodec
