#pragma once
// Writing a new folder of files so that it is never left half-made: the
// files go into a hidden folder beside the target, which takes the target's
// place only once every file is written. Until then, and whenever anything
// fails or a signal stops the work, the hidden folder is removed.

#include <filesystem>
#include <string>
#include <string_view>

class OutputFolder {
public:
    // Makes the hidden folder in the target's parent, and tries there, before
    // any work, what the work does: writing a file in it, and putting it in
    // the place of an empty folder of the target's name. The target must not
    // exist, or be an empty folder, and must not be a symbolic link. A
    // WorkError "cannot create TARGET: reason" when the folder cannot be
    // made, and one naming the target and why when the trial fails (a mount
    // point).
    explicit OutputFolder(std::filesystem::path target);
    // Removes the hidden folder and what it holds unless Commit succeeded.
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    // Writes one file of the folder. A WorkError "cannot write TARGET/NAME:
    // reason" when it cannot be written in full.
    void Write(const std::string& fileName, std::string_view bytes);

    // Puts the complete folder in the target's place, readable by all.
    void Commit();

    const std::filesystem::path& Target() const { return target_; }

private:
    void TryWritingAsTheWorkWill();

    std::filesystem::path target_;
    std::filesystem::path partial_; // empty once committed
};
