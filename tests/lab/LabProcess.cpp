/*
 * Runs the lab executable in a forked child whose standard output and error go to fresh temporary
 * files, with display variables removed from its environment, extra variables appended and
 * optional file-size and address-space limits. The parent polls the child every 5 ms. It sends the
 * requested signal either when a predicate says so or once /proc shows the child catches it, and
 * kills the child after 120 seconds. It then reads both files into a LabRun and deletes them.
 * Small helpers locate the shipped images and split output into lines and fields.
 */
#include "LabProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

// The trailing "=" makes the prefix match exact names only: "DISPLAYS=1" starts with no entry and
// is kept.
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
    // mkstemp replaces the six X's and creates the file, so the child can later open it without
    // O_CREAT.
    char name[] = "/tmp/quelvara-lab-test-XXXXXX";
    const int descriptor = mkstemp(name);
    if (descriptor >= 0)
        close(descriptor);
    return name;
}

} // namespace

namespace {

// Whether the process has a handler of its own for the signal: the caught
// signals in /proc/PID/status, a hexadecimal mask.
bool Catches(pid_t process, int signalNumber)
{
    // For example, "SigCgt:\t0000000000004002" has bits 1 and 14 set, so signals 2 (SIGINT) and 15
    // (SIGTERM) are caught. Signal n is bit n - 1, and stoull skips the tab.
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signalNumber - 1)) & 1;
    return false;
}

void Limit(int resource, long bytes)
{
    // Zero means no limit. Soft and hard limits are equal, so the program cannot raise them again.
    if (bytes > 0) {
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        setrlimit(resource, &limit);
    }
}

// How long a run may take in a test before it is taken as hanging.
constexpr auto HangingRun = std::chrono::seconds(120);

} // namespace

LabRun RunLabProgram(const std::vector<std::string>& arguments, const std::string& workingDirectory)
{
    return RunLabProgram(arguments, LabConditions{.workingDirectory = workingDirectory});
}

LabRun RunLabProgramAt(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingDirectory)
{
    return RunLabProgram(arguments, LabConditions{.workingDirectory = workingDirectory, .program = program});
}

LabRun RunLabProgram(const std::vector<std::string>& arguments, const LabConditions& conditions)
{
    // Both files exist before the fork because the child opens them without O_CREAT.
    const std::string outFile = TemporaryFile();
    const std::string errFile = TemporaryFile();
    const std::string program = conditions.program.empty() ? std::string(QUELVARA_LAB) : conditions.program;
    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    // The pointers point into argumentTexts and environment, which must stay alive until execve.
    std::vector<char*> argv;
    for (std::string& text : argumentTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = EnvironmentWithoutDisplay();
    environment.insert(environment.end(), conditions.environment.begin(), conditions.environment.end());
    std::vector<char*> envp;
    for (std::string& text : environment)
        envp.push_back(text.data());
    envp.push_back(nullptr);
    const std::string& outTarget = conditions.standardOutput.empty() ? outFile : conditions.standardOutput;

    // If fork fails, child is -1, the loop is skipped and exitStatus stays -1.
    const pid_t child = fork();
    if (child == 0) {
        // Redirection happens in the child only. The limits follow it, so the files are opened
        // before RLIMIT_FSIZE applies.
        const int out = open(outTarget.c_str(), O_WRONLY | O_TRUNC);
        const int err = open(errFile.c_str(), O_WRONLY | O_TRUNC);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        if (!conditions.workingDirectory.empty() && chdir(conditions.workingDirectory.c_str()) != 0)
            _exit(127);
        Limit(RLIMIT_FSIZE, conditions.fileSizeLimit);
        Limit(RLIMIT_AS, conditions.addressSpaceLimit);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    LabRun run;
    const auto started = std::chrono::steady_clock::now();
    // With no signal asked for, this starts true, so neither sending branch ever fires.
    bool signalled = conditions.signalNumber == 0;
    int status = 0;
    while (child > 0) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            // A child that dies from a signal leaves exitStatus at -1; the interrupt tests pass
            // only if the program exits with 128 + n itself.
            if (WIFEXITED(status))
                run.exitStatus = WEXITSTATUS(status);
            break;
        }
        if (!signalled && conditions.signalWhen && conditions.signalWhen()) {
            kill(child, conditions.signalNumber);
            signalled = true;
        }
        // This waits until the program installs a handler, then gives it half a second of work
        // before the signal.
        if (!signalled && !conditions.signalWhen && Catches(child, conditions.signalNumber)) {
            // Well into the work: the images are read and the run has begun.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            kill(child, conditions.signalNumber);
            signalled = true;
        }
        // A hung child is killed and reaped; its output so far is still read.
        if (std::chrono::steady_clock::now() - started > HangingRun) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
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

// A final line without a line end is kept; empty text gives no lines.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// For example, "a\tb\t" gives "a", "b" and "". With end at npos, substr takes the rest of the
// line.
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
