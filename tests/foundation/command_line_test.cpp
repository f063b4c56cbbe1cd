// build/wishwell as a command-line program: options, exit codes, standard input.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// What one run of the program left behind: its exit status, and standard output and standard error
// merged in one text.
struct Result {
    int code;
    std::string out;
};

// The input goes to the shell's printf as its format, inside single quotes: a backslash followed
// by n in it becomes a line break, and it must hold no single quote or percent sign. A pipeline
// ends with the status of its last command, so the code read back is the program's and not
// printf's.
Result run(const std::string& args, const std::string& input = {}) {
    const std::string command =
        "printf '" + input + "' | " + WISHWELL_BINARY + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (pipe != nullptr && std::fgets(buf.data(), buf.size(), pipe) != nullptr) {
        out += buf.data();
    }
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    return {WEXITSTATUS(status), out};
}

TEST(CommandLine, ScriptsComeFromStandardInput) {
    const Result r = run("--headless --script - --seed 5", "set countBillets 3\\npause\\ndump\\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find(R"("countBillets":3)"), std::string::npos) << r.out;
}

TEST(CommandLine, MistakesAreReportedWithExitCodeTwo) {
    const char* bad[] = {"--frobnicate",    "--seed",
                         "--seed -4",       "--headless",
                         "--platform mars", "--headless --script /nonexistent/script.txt"};
    for (const char* args : bad) {
        const Result r = run(args);
        EXPECT_EQ(r.code, 2) << args << ": " << r.out;
        EXPECT_NE(r.out.find("wishwell: "), std::string::npos) << args << ": " << r.out;
    }
    // The first line is a valid command and the second names an object that isn't there, so the
    // message must carry line number 2.
    const Result failedLine = run("--headless --script -", "frames 1\\nclick Nowhere\\n");
    EXPECT_EQ(failedLine.code, 2);
    EXPECT_NE(failedLine.out.find("stdin:2:"), std::string::npos) << failedLine.out;
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_EQ(run("--help").code, 0);
    EXPECT_NE(run("--help").out.find("--headless --script"), std::string::npos);
    // The project's version, the one the package carries too.
    const Result version = run("--version");
    EXPECT_EQ(version.code, 0);
    // The whole output is compared, so one extra line, even on standard error, fails this.
    EXPECT_EQ(version.out, std::string("wishwell ") + WISHWELL_VERSION + "\n");
}

}  // namespace
