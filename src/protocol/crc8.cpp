/*
 * Computes the bitwise, reflected CRC-8 that crc8.h describes, with eight shifts per byte.
 */
#include "crc8.h"

quint8 crc8(const quint8 *data, int length, quint8 init)
{
    quint8 crc = init;
    for (int i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint8((crc >> 1) ^ 0x8C) : quint8(crc >> 1);
    }
    return crc;
}
