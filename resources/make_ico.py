#!/usr/bin/env python3
"""Packs PNG pictures into a Windows .ico file.

Each picture becomes one icon entry stored as PNG data, which Windows
(Vista and later) and Qt's ico reader both accept. Only 8-bit RGBA PNGs
up to 256 x 256 pixels are taken, so every entry is a 32-bit icon.

usage: make_ico.py OUTPUT.ico INPUT.png [INPUT.png ...]
"""
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(data, name):
    # The IHDR chunk always comes first: length, "IHDR", width, height,
    # bit depth, colour type, ...
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        raise ValueError(f"{name}: not a PNG file")
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    if depth != 8 or colour != 6:
        raise ValueError(f"{name}: needs 8-bit RGBA, has depth {depth} colour type {colour}")
    if not (1 <= width <= 256 and 1 <= height <= 256):
        raise ValueError(f"{name}: {width}x{height} does not fit an icon entry")
    return width, height


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    output, inputs = argv[1], argv[2:]
    images = []
    for name in inputs:
        with open(name, "rb") as f:
            data = f.read()
        images.append((png_size(data, name), data))
    images.sort(key=lambda item: item[0])

    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    directory = b""
    for (width, height), data in images:
        # 256 is written as 0 in the one-byte size fields.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                                 len(data), offset)
        offset += len(data)
    with open(output, "wb") as f:
        f.write(header + directory + b"".join(data for _, data in images))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (OSError, ValueError) as error:
        sys.stderr.write(f"make_ico.py: {error}\n")
        sys.exit(1)
