#pragma once
// What the program remembers for its user between runs: texts under names,
// kept in the user's configuration folder ($XDG_CONFIG_HOME, by default
// ~/.config), in <program>/<program>.conf.

#include <map>
#include <optional>
#include <string>
#include <vector>

class TUserSettings {
public:
    // Reads the program's settings. A file that is damaged or cannot be read
    // is left aside with a warning on standard error: no value is taken from
    // it, and the program goes on as if it were not there.
    explicit TUserSettings(const std::string& program);

    // The names that hold a value, and the value of one.
    std::vector<std::string> Names() const;
    std::optional<std::string> Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& value);
    // Forgets every value; Save then leaves an empty file.
    void Clear();
    // Writes the values into the file; a failure is told on standard error.
    bool Save();

    std::string FileName() const;

private:
    std::string program_;
    std::map<std::string, std::string> values_;
};
