#pragma once
// What the program remembers for its user between runs: texts under names,
// kept in the user's configuration folder ($XDG_CONFIG_HOME, by default
// ~/.config), in <program>/<program>.conf.
//
// The file may hold values this program does not know (a newer version's):
// they are left as they are, since only the values written are changed in
// the file. A file that cannot be read or is damaged is neither used nor
// written over, so that nothing in it is lost; Clear starts it anew.

#include <map>
#include <optional>
#include <string>

class TUserSettings {
public:
    // Reads the program's settings, telling no one: Problem says what kept
    // them from being read.
    explicit TUserSettings(const std::string& program);

    // Why the file's values cannot be used ("cannot be read", "is damaged");
    // empty when they can, or when there is no file yet.
    const std::string& Problem() const { return problem_; }

    // The value kept under the name, as read or written since.
    std::optional<std::string> Read(const std::string& name) const;
    // Changes the value under the name, or takes it away; the file follows
    // at the next Save.
    void Write(const std::string& name, const std::string& value);
    void Remove(const std::string& name);
    // Writes what Write and Remove changed into the file, every other value
    // in it left as it is; false when nothing could be written. Writes
    // nothing over a file with a Problem, telling no one (the reader of
    // Problem tells); the first failure to write is told on standard error.
    bool Save();
    // Forgets every value: the file is removed, also a damaged one.
    void Clear();

    std::string FileName() const;

private:
    std::string program_;
    std::string problem_;
    std::map<std::string, std::string> values_;
    // The names changed since the last Save: a value, or none for a name taken away.
    std::map<std::string, std::optional<std::string>> changed_;
};
