// SPDX-License-Identifier: MIT
// RunProcess through the shell, with every argument quoted.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "run_process.h"

namespace {

std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (const char c : arg) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                      const std::string& base) {
    {
        std::ofstream in(base + ".in", std::ios::binary);
        in << input;
    }
    std::string command = Quote(program);
    for (const auto& a : args) {
        command += ' ';
        command += Quote(a);
    }
    command += " < " + Quote(base + ".in") + " 2> " + Quote(base + ".err");
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Err = ReadFile(base + ".err");
    return run;
}
