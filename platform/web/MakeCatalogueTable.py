"""Writes the catalogues of the program's texts as a C++ table, for the
browser, where the program carries its catalogues inside it.

    python3 MakeCatalogueTable.py OUTPUT.cpp quelvara_en.ts [quelvara_nl.ts ...]

Each Qt Linguist file quelvara_<language>.ts gives the catalogue of that
language, holding what Qt's lrelease would put in its compiled file with its
default options: the finished and the unfinished translations that are not
empty; no vanished or obsolete one. A text is found as Qt's translator finds
it (CompiledCatalogues.h). A file this program cannot read as lrelease
would (plural forms, length variants, one text given twice) stops the build
with a message naming it, instead of speaking otherwise than the desktop.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

FILE_NAME = re.compile(r'^quelvara_(.+)\.ts$')
DROPPED_TYPES = {'vanished', 'obsolete'}


class CatalogueError(Exception):
    pass


def text_of(element):
    """The text of a <source>, <comment> or <translation>, with the
    characters Qt Linguist writes as <byte value="x9"/> put back."""
    if element is None:
        return ''
    parts = [element.text or '']
    for child in element:
        if child.tag != 'byte':
            raise CatalogueError('<%s> inside <%s> is not read' % (child.tag, element.tag))
        value = child.get('value', '')
        parts.append(chr(int(value[1:], 16) if value.startswith('x') else int(value)))
        parts.append(child.tail or '')
    return ''.join(parts)


def read_catalogue(path):
    """The catalogue's texts: (context, source, disambiguation, translation),
    each under the disambiguation lrelease files it under."""
    texts = []
    seen = set()
    all_keys = []
    root = ElementTree.parse(path).getroot()
    for context in root.iter('context'):
        context_name = text_of(context.find('name'))
        for message in context.iter('message'):
            source = text_of(message.find('source'))
            disambiguation = text_of(message.find('comment'))
            where = '%s: context %s, text "%s"' % (path, context_name, source)
            if message.get('numerus') == 'yes':
                raise CatalogueError(where + ': plural forms are not read')
            translation_element = message.find('translation')
            if translation_element is None:
                continue
            if translation_element.get('variants') == 'yes':
                raise CatalogueError(where + ': length variants are not read')
            key = (context_name, source, disambiguation)
            if key in seen:
                raise CatalogueError(where + ': given twice')
            seen.add(key)
            all_keys.append(key)
            translation = text_of(translation_element)
            if translation_element.get('type') in DROPPED_TYPES or not translation:
                continue
            texts.append(key + (translation,))
    return filed_as_lrelease_files(texts, all_keys)


def filed_as_lrelease_files(texts, all_keys):
    """lrelease files a text with a disambiguation under none at all when no
    message of the file has its context and source text without one and no
    text before it was filed so: Qt's translator, which asks without the
    disambiguation when the text is not found with it, then finds that text
    for any disambiguation."""
    plain = {(context, source) for context, source, disambiguation in all_keys if not disambiguation}
    filed = []
    for context, source, disambiguation, translation in texts:
        if disambiguation and (context, source) not in plain:
            plain.add((context, source))
            disambiguation = ''
        filed.append((context, source, disambiguation, translation))
    return filed


def cpp_string(text):
    """A C++ string literal of the text's UTF-8 bytes; octal escapes, which
    take at most three digits, so no following character is read into one,
    and every question mark escaped, so none starts a trigraph."""
    out = []
    for byte in text.encode('utf-8'):
        character = chr(byte)
        if character in '"\\?':
            out.append('\\' + character)
        elif 0x20 <= byte < 0x7F:
            out.append(character)
        else:
            out.append('\\%03o' % byte)
    return '"' + ''.join(out) + '"'


def table(catalogues):
    lines = [
        '// Written by platform/web/MakeCatalogueTable.py from the catalogues of',
        '// translations/ when building; not edited by hand.',
        '',
        '#include "platform/web/CompiledCatalogues.h"',
        '',
        'namespace {',
        '',
    ]
    for index, (language, texts) in enumerate(catalogues):
        if not texts:
            continue
        lines.append('// %s' % language)
        lines.append('constexpr CatalogueText catalogue%d[] = {' % index)
        for context, source, disambiguation, translation in texts:
            lines.append('    {%s, %s, %s, %s},' % tuple(map(cpp_string, (context, source, disambiguation, translation))))
        lines.append('};')
        lines.append('')
    if catalogues:
        lines.append('constexpr CompiledCatalogue catalogues[] = {')
        for index, (language, texts) in enumerate(catalogues):
            lines.append('    {%s, %s},' % (cpp_string(language), 'catalogue%d' % index if texts else '{}'))
        lines.append('};')
    lines.append('')
    lines.append('} // namespace')
    lines.append('')
    lines.append('const std::span<const CompiledCatalogue> CompiledCatalogues%s;' % ('(catalogues)' if catalogues else ''))
    return '\n'.join(lines) + '\n'


def main(arguments):
    if len(arguments) < 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    output, sources = arguments[0], arguments[1:]
    catalogues = []
    try:
        for path in sources:
            named = FILE_NAME.match(os.path.basename(path))
            if not named:
                raise CatalogueError('%s: a catalogue is named quelvara_<language>.ts' % path)
            catalogues.append((named.group(1), read_catalogue(path)))
        languages = [language for language, _ in catalogues]
        for language in set(languages):
            if languages.count(language) > 1:
                raise CatalogueError('two catalogues of the language %s' % language)
        # In the order of their languages, as the desktop lists its catalogues.
        catalogues.sort()
    except (CatalogueError, ElementTree.ParseError, OSError) as error:
        print('MakeCatalogueTable: %s' % error, file=sys.stderr)
        return 1
    with open(output, 'w', encoding='utf-8') as file:
        file.write(table(catalogues))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
