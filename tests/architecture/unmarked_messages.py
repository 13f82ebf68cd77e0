#!/usr/bin/env python3
"""Fails on a Portuguese text handed to an exception without its translation mark.

Errors carry the message a person reads, in the session's language: the text is written inside
Catalogue::tr(...), or kept in a constant marked with QT_TRANSLATE_NOOP and shown through
Catalogue::translated(...). This finds the texts that skip both: a literal (QStringLiteral, QString,
QString::fromUtf8, a bare "...") or a constant of the same file holding one, given as an exception's
message. Messages in the engines' own form ("ORA-nnnnn: ...") are worded by the database's message
table and are left alone.
    unmarked_messages.py SOURCE_DIR
"""
import pathlib
import re
import sys

LITERAL = r'(?:QStringLiteral|QString::fromUtf8|QString|QLatin1String)?\s*\(?\s*"((?:[^"\\]|\\.)*)"'
CONSTANT = re.compile(r'\b(k\w+)\s*=\s*' + LITERAL)
# An exception's construction and its first argument: a literal or a name.
THROWN = re.compile(r'\b(\w*(?:Exception|Error)|Abort)\s*[({]\s*(?:' + LITERAL + r'|(k\w+)\s*[,)}])')
# Messages that never reach a person at the program: the scenario runner's (a test driver, built
# with the tests only) and the binding files' parser's (its errors stop the build that compiles
# the files into tables).
DEVELOPERS_ONLY = ('host/scenario/', 'webservices/BindingUnit.cpp', 'webservices/generator/')
PORTUGUESE = re.compile(r'[ãõçáéíóúâêôàÃÕÇÁÉÍÓÚÂÊÔ]|\b(?:não|de|do|da|dos|das|em|no|na|para|com|um|uma|ou|foi|está)\b',
                        re.IGNORECASE)


def unmarked(path):
    text = path.read_text(encoding='utf-8')
    constants = {m.group(1): m.group(2) for m in CONSTANT.finditer(text)}
    for m in THROWN.finditer(text):
        message = m.group(2) if m.group(2) is not None else constants.get(m.group(3))
        if message is None or message.startswith('ORA-') or not PORTUGUESE.search(message):
            continue
        line = text.count('\n', 0, m.start()) + 1
        yield f'{path}:{line}: {m.group(1)}("{message}") sem Catalogue::tr nem QT_TRANSLATE_NOOP'


def main():
    root = pathlib.Path(sys.argv[1])
    found = [f for path in sorted(root.rglob('*'))
             if path.suffix in ('.cpp', '.h') and not path.relative_to(root).as_posix().startswith(DEVELOPERS_ONLY)
             for f in unmarked(path)]
    for finding in found:
        print(finding)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
