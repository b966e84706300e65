#pragma once

#include <QtGlobal>

// Dallas/Maxim CRC-8 (x^8 + x^5 + x^4 + 1, least significant bit first,
// reflected constant 0x8C, no final inversion) with a caller-given initial
// value. Frames carry it over every byte before the CRC byte.
quint8 crc8(const quint8 *data, int length, quint8 init);
