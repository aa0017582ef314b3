/*
 * Gives each object's letter and name, from the shipped table or a set's names file.
 * EncodeObjectNames writes one tab-separated line per object, which ReadObjectNames parses back in
 * ObjectIndex order.
 */
#include "images/ObjectNames.h"

#include "platform/graphics/Exception.h"

#include <filesystem>
#include <fstream>

ObjectNames ShippedObjectNames()
{
    ObjectNames names;
    for (int object = 0; object < ObjectCount; ++object) {
        const ImageSetObject& shipped = ImageSetObjects[std::size_t(object)];
        names[object] = {std::string(shipped.letter), std::string(shipped.name)};
    }
    return names;
}

std::string EncodeObjectNames(const ObjectNames& names)
{
    std::string text;
    for (const ObjectName& name : names)
        text += name.letter + '\t' + name.name + '\n';
    return text;
}

ObjectNames ReadObjectNames(const std::string& directory)
{
    const std::filesystem::path file = std::filesystem::path(directory) / ObjectNamesFile;
    std::error_code error;
    // A missing file, or one whose existence cannot be checked, falls back to the shipped table.
    if (!std::filesystem::exists(file, error))
        return ShippedObjectNames();
    // Reading a named pipe or a device could wait for ever.
    if (!std::filesystem::is_regular_file(file, error))
        throw Exception(file.string() + ": not a regular file");
    std::ifstream in(file);
    if (!in)
        throw Exception("cannot read " + file.string());
    ObjectNames names;
    std::string line;
    int object = 0;
    while (std::getline(in, line)) {
        // A carriage return from Windows line ends is dropped before the blank test, so a line
        // holding only one is skipped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        // A leading tab would give an empty letter. Text after the first tab, tabs included,
        // becomes the name. A 31st line is refused before names is written past its end.
        if (object == ObjectCount || tab == 0 || tab == std::string::npos)
            throw Exception(file.string() + ": expected " + std::to_string(ObjectCount) +
                            " lines of a letter and a name separated by a tab");
        names[object++] = {line.substr(0, tab), line.substr(tab + 1)};
    }
    if (object != ObjectCount)
        throw Exception(file.string() + ": expected " + std::to_string(ObjectCount) + " objects, found " +
                        std::to_string(object));
    return names;
}
