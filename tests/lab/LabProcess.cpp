#include "LabProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

const char* const DisplayVariables[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="};

std::vector<std::string> EnvironmentWithoutDisplay()
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        bool display = false;
        for (const char* name : DisplayVariables)
            display |= std::strncmp(*variable, name, std::strlen(name)) == 0;
        if (!display)
            environment.emplace_back(*variable);
    }
    return environment;
}

std::string ReadWhole(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A fresh temporary file for one of the child's streams.
std::string TemporaryFile()
{
    char name[] = "/tmp/quelvara-lab-test-XXXXXX";
    const int descriptor = mkstemp(name);
    if (descriptor >= 0)
        close(descriptor);
    return name;
}

} // namespace

LabRun RunLabProgram(const std::vector<std::string>& arguments, const std::string& workingDirectory)
{
    return RunLabProgramAt(QUELVARA_LAB, arguments, workingDirectory);
}

LabRun RunLabProgramAt(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingDirectory)
{
    const std::string outFile = TemporaryFile();
    const std::string errFile = TemporaryFile();
    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argumentTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = EnvironmentWithoutDisplay();
    std::vector<char*> envp;
    for (std::string& text : environment)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_TRUNC);
        const int err = open(errFile.c_str(), O_WRONLY | O_TRUNC);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0)
            _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    LabRun run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitStatus = WEXITSTATUS(status);
    run.out = ReadWhole(outFile);
    run.err = ReadWhole(errFile);
    std::remove(outFile.c_str());
    std::remove(errFile.c_str());
    return run;
}

std::string ShippedImages()
{
    return std::string(QUELVARA_SOURCE_DIR) + "/data/images";
}

std::string ShippedImage(const std::string& name)
{
    return ShippedImages() + "/" + name;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> FieldsOf(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}
