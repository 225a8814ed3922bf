#pragma once

// A shell command run as a process of its own: all it wrote on standard
// output, and whether it exited 0.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

inline std::string outputOfCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "popen failed";
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), got);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}
