// Any bytes as a Dallas key. The first byte picks the shape: even, the rest is
// the raw image as read from the key; odd, the rest is the data image, cut
// into blocks with good check words, so the walk over the typed blocks gets
// the fuzzer's full attention.
#include "audit/dallaskeyimage.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    quint8 raw[DallasKey::RawSize];
    std::memset(raw, DallasKey::UnwrittenByte, sizeof raw);
    const uint8_t *body = data + 1;
    const size_t bodySize = size - 1;
    if ((data[0] & 1) == 0) {
        std::memcpy(raw, body, bodySize < sizeof raw ? bodySize : sizeof raw);
    } else {
        for (int k = 0; k < DallasKey::BlockCount; ++k) {
            const size_t from = size_t(k) * DallasKey::BlockDataSize;
            if (from >= bodySize)
                break;
            quint8 *block = raw + k * DallasKey::BlockSize;
            std::memset(block, 0, DallasKey::BlockSize);
            const size_t n = bodySize - from < size_t(DallasKey::BlockDataSize)
                                 ? bodySize - from
                                 : size_t(DallasKey::BlockDataSize);
            std::memcpy(block, body + from, n);
            const quint16 check = quint16(~DallasKey::wordSum(block, DallasKey::BlockDataSize));
            block[126] = quint8(check >> 8);
            block[127] = quint8(check);
        }
    }
    const DallasKey::KeyImageContent content =
        DallasKey::parseDallasKeyImage(raw, DeviceIdentity());
    (void)content;
    return 0;
}
