#!/usr/bin/python3
"""Writes the manual page of a program from its --help text, so that page
and help cannot drift apart.

    help2roff.py PROGRAM SECTION "one-line summary" VERSION OUT [--see-also NAME.N ...]

Runs PROGRAM --help and turns the text into roff: the "Usage:" lines become
SYNOPSIS, the text before the first heading DESCRIPTION, every heading
("Commands:", "Options:" ...) a section, and every indented entry a tagged
paragraph. Writes OUT (the page) and OUT.gz (compressed for installing)."""
import gzip
import os
import re
import subprocess
import sys


def roff_text(text):
    text = text.replace("\\", "\\e")
    # Minus signs of options, not hyphens inside words.
    text = re.sub(r"(^|(?<=[\s\[|(\"']))-", r"\\-", text)
    text = re.sub(r"(?<=\\-)-", r"\\-", text)
    return text


def line(text):
    text = roff_text(text)
    return "\\&" + text if text[:1] in (".", "'") else text


def convert(program, section, summary, version, help_text, see_also):
    name = os.path.basename(program)
    lines = help_text.rstrip("\n").split("\n")
    # The usage lines, with the program named by its name only.
    synopsis = []
    while lines and (lines[0].startswith("Usage:") or (synopsis and lines[0].startswith("       "))):
        usage = lines.pop(0)
        usage = re.sub(r"^(Usage:)?\s*", "", usage)
        synopsis.append(re.sub(r"^\S*" + re.escape(name), name, usage))

    out = [
        '.TH "%s" "%s" "" "%s %s" "User Commands"' % (name.upper(), section, name, version),
        ".SH NAME",
        "%s \\- %s" % (line(name), roff_text(summary)),
        ".SH SYNOPSIS",
    ]
    for usage in synopsis:
        program_part, _, rest = usage.partition(" ")
        out += [".B %s" % roff_text(program_part)]
        if rest:
            out[-1] += " " + roff_text(rest)
        out += [".br"]
    out += [".SH DESCRIPTION"]

    paragraph = []   # column-0 lines not yet written
    entry = None     # [term, [description lines]]

    def flush_entry():
        nonlocal entry
        if entry:
            out.extend([".TP", ".B " + roff_text(entry[0])])
            out.extend(line(d) for d in entry[1])
            entry = None

    def flush_paragraph(heading):
        nonlocal paragraph
        if not paragraph:
            return
        text = " ".join(paragraph)
        paragraph = []
        if heading and text.endswith(":"):
            title = text[:-1]
            if len(title.split()) == 1:
                out.append(".SH " + title.upper())
            else:
                out.append(".SS " + roff_text(title))
        else:
            out.append(".PP")
            out.append(line(text))

    description_column = None  # where the descriptions of the current list start
    after_blank = False
    for raw in lines:
        if not raw.strip():
            flush_entry()
            # "Commands:" may stand apart from its first entry.
            if not (paragraph and paragraph[-1].endswith(":")):
                flush_paragraph(False)
            after_blank = True
            continue
        indent = len(raw) - len(raw.lstrip(" "))
        text = raw.strip()
        if indent == 0:
            flush_entry()
            if after_blank:
                flush_paragraph(False)  # a line ending in ":" and then text: no heading
            after_blank = False
            paragraph.append(text)
            continue
        after_blank = False
        if paragraph:
            flush_paragraph(True)
            description_column = None
        if indent <= 2:
            flush_entry()
            # "--format csv|json     output of ...": the term, then its description
            # (at least two blanks apart, or one where the list's descriptions start).
            split = re.match(r"( *\S.*?)\s{2,}(\S.*)$", raw)
            if split:
                description_column = split.start(2)
                term, description = split.group(1).strip(), split.group(2)
            elif description_column and raw[description_column - 1:description_column] == " ":
                term, description = raw[:description_column].strip(), raw[description_column:]
            else:
                term, description = text, ""
            entry = [term, [description] if description else []]
        elif entry is not None and not entry[1] and text.startswith("["):
            entry[0] += " " + text  # a synopsis that goes on over two lines
        elif entry is not None:
            entry[1].append(text)
        else:
            out.append(line(text))
    flush_entry()
    flush_paragraph(False)
    if see_also:
        out += [".SH SEE ALSO", ", ".join("\\fB%s\\fR(%s)" % tuple(s.rsplit(".", 1))
                                          for s in see_also)]
    return "\n".join(out) + "\n"


def main(argv):
    program, section, summary, version, target = argv[1:6]
    see_also = [a for a in argv[6:] if a != "--see-also"]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True,
                               env=env, encoding="utf-8").stdout
    page = convert(program, section, summary, version, help_text, see_also)
    with open(target, "w", encoding="utf-8") as f:
        f.write(page)
    # mtime 0 and maximum compression: the same bytes on every build.
    with open(target + ".gz", "wb") as raw, \
            gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as f:
        f.write(page.encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv)
