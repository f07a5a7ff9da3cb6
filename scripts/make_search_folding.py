#!/usr/bin/env python3
"""Writes session/search_folding.inc, the search's folding table.

Each row maps one UTF-16 unit to what the search compares instead: its
compatibility decomposition without combining marks, lower-cased (so
"Müller" reads "muller", the full-width "Ａ" reads "a", the ligature "ﬁ"
reads "fi"), and for the letters that do not decompose the spelling a reader
types (ø -> o, ł -> l, ß -> ss, æ -> ae ...). Units that fold to themselves
have no row; combining marks fold to nothing. Run it again (with the Python
the Debian release brings) only to widen the table; the build uses the
file as it is committed.
"""
import sys
import unicodedata

# Letters of their own that a reader spells with plain letters.
SPELT = {
    'ø': 'o', 'Ø': 'o', 'ł': 'l', 'Ł': 'l', 'ß': 'ss', 'ẞ': 'ss', 'đ': 'd', 'Đ': 'd',
    'æ': 'ae', 'Æ': 'ae', 'œ': 'oe', 'Œ': 'oe', 'þ': 'th', 'Þ': 'th', 'ı': 'i',
    'ð': 'd', 'Ð': 'd', 'ħ': 'h', 'Ħ': 'h', 'ŧ': 't', 'Ŧ': 't', 'ŀ': 'l', 'Ŀ': 'l',
    'ĸ': 'k', 'ŋ': 'n', 'Ŋ': 'n', 'ƒ': 'f', 'ǥ': 'g', 'Ǥ': 'g', 'ƀ': 'b', 'Ƀ': 'b',
}

# The blocks names are written in: Latin, IPA, combining marks, Greek,
# Cyrillic, Latin and Greek extended, ligatures, full-width forms.
BLOCKS = [(0x0080, 0x0530), (0x1E00, 0x2000), (0xFB00, 0xFB07), (0xFF01, 0xFF5F)]
WIDTH = 3  # the longest folded form in these blocks


def fold(char):
    if char in SPELT:
        return SPELT[char]
    decomposed = unicodedata.normalize('NFKD', char)
    kept = ''.join(c for c in decomposed if unicodedata.category(c) != 'Mn')
    # A decomposition may leave one of the spelt letters (Ǿ -> ø).
    return ''.join(SPELT.get(c, c) for c in kept.lower())


def rows():
    for first, end in BLOCKS:
        for code in range(first, end):
            char = chr(code)
            if unicodedata.category(char) == 'Cn':
                continue
            folded = fold(char)
            if folded != char:
                assert len(folded) <= WIDTH and all(ord(c) < 0x10000 for c in folded), hex(code)
                yield code, folded


def main(path):
    with open(path, 'w', encoding='ascii', newline='\n') as out:
        out.write('// Written by scripts/make_search_folding.py (Unicode %s); do not edit.\n'
                  % unicodedata.unidata_version)
        out.write('// {unit, folded units (0 = none)}, by unit.\n')
        for code, folded in rows():
            units = ', '.join('0x%04X' % ord(c) for c in folded.ljust(WIDTH, '\0'))
            out.write('{0x%04X, {%s}},\n' % (code, units))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'session/search_folding.inc')
