// SPDX-License-Identifier: MIT
// RunProcess through the shell, with every argument quoted.
#include <sys/wait.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "run_process.h"

// Turns a program and its arguments into one sh command line, runs it with popen and gathers its
// output from the pipe. Standard input and standard error pass through scratch files, so only one
// stream has to be drained while the child runs. The error file is read after pclose has waited
// for the end.
std::string ShellQuote(const std::string& arg) {
    std::string q = "'";
    for (const char c : arg) {
        // Nothing can be escaped inside single quotes, so a quote closes the word, adds \' and
        // reopens it: it's becomes 'it'\''s'.
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                      const std::string& base, OutputSink sink) {
    {
        std::ofstream in(base + ".in", std::ios::binary);
        in << input;
    }
    std::string command = ShellQuote(program);
    for (const auto& a : args) {
        command += ' ';
        command += ShellQuote(a);
    }
    command += " < " + ShellQuote(base + ".in") + " 2> " + ShellQuote(base + ".err");
    // These redirections apply after popen has set up the pipe and replace it, so the loop below
    // reads nothing and Out stays empty.
    if (sink == OutputSink::Closed) command += " >&-";
    if (sink == OutputSink::Full) command += " >/dev/full";
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Err = ReadWholeFile(base + ".err");
    return run;
}

bool HasFullDevice() { return access("/dev/full", W_OK) == 0; }

std::string WriteFailureReason(OutputSink sink) { return std::strerror(sink == OutputSink::Full ? ENOSPC : EBADF); }
