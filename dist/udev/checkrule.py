#!/usr/bin/python3
"""Checks the udev rule of the USB interface when udevadm cannot verify it:
every key is one udev knows with an operator it allows, the rule matches the
serial ports of vendor 0x10C4 and tags them uaccess, and the file is numbered
below 73 so the seat rules see the tag."""
import os
import re
import sys

MATCH_OPS = {"==", "!="}
ASSIGN_OPS = {"=", "+=", "-=", ":="}
# key name (without its {attribute}) -> allowed operators
KEYS = {
    "ACTION": MATCH_OPS, "SUBSYSTEM": MATCH_OPS, "SUBSYSTEMS": MATCH_OPS,
    "KERNEL": MATCH_OPS, "KERNELS": MATCH_OPS, "DRIVERS": MATCH_OPS,
    "ATTR": MATCH_OPS | {"="}, "ATTRS": MATCH_OPS,
    "ENV": MATCH_OPS | ASSIGN_OPS, "TAG": MATCH_OPS | {"+=", "-=", "="},
    "MODE": {"=", ":="}, "GROUP": {"=", ":="}, "OWNER": {"=", ":="},
    "SYMLINK": {"+=", "-=", "=", ":="},
}
TOKEN = re.compile(r'\s*([A-Z_]+)(?:\{([^}]+)\})?\s*(==|!=|\+=|-=|:=|=)\s*"([^"]*)"\s*(,|$)')


def parse(line):
    pairs, pos = [], 0
    while pos < len(line):
        m = TOKEN.match(line, pos)
        if not m:
            raise ValueError("cannot read a key at: " + line[pos:])
        pairs.append(m.groups()[:4])
        pos = m.end()
    return pairs


def main(path):
    number = re.match(r"(\d+)-.*\.rules$", os.path.basename(path))
    if not number or int(number.group(1)) >= 73:
        return "the file name must start with a number below 73: " + path
    rules = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            try:
                pairs = parse(line)
            except ValueError as e:
                return "%s:%d: %s" % (path, n, e)
            for key, attr, op, _ in pairs:
                if key not in KEYS or op not in KEYS[key]:
                    return "%s:%d: %s%s%s is not a udev key and operator" % (
                        path, n, key, "{%s}" % attr if attr else "", op)
            rules.append({(k, a, o): v for k, a, o, v in pairs})
    for rule in rules:
        if (rule.get(("SUBSYSTEM", None, "==")) == "tty"
                and rule.get(("ATTRS", "idVendor", "==")) == "10c4"
                and rule.get(("TAG", None, "+=")) == "uaccess"):
            return None
    return "no rule tags the tty of vendor 10c4 uaccess"


if __name__ == "__main__":
    problem = main(sys.argv[1])
    if problem:
        print(problem, file=sys.stderr)
        sys.exit(1)
    print("rule ok")
