/*
 * Names each object by its index and its title, the title taken from the set's names and credits
 * read from the directory.
 */
#include "lab/ObjectLabels.h"

ObjectLabels LabelsOf(const ObjectNames& names, OwnObjects own, ObjectMode mode)
{
    ObjectLabels labels;
    for (int object = 0; object < ObjectCount; ++object)
        labels[object] = std::to_string(object) + " " + ObjectTitle(names[object], own, mode);
    return labels;
}

ObjectLabels ObjectLabelsOf(const std::string& directory, ObjectMode mode)
{
    const ObjectNames names = ReadObjectNames(directory);
    return LabelsOf(names, ReadSetCredits(directory).own, mode);
}
