// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz harness shares: a scratch home set up once by the program's own start
// routine (folders, default files, pictures, languages, bar library), and fuzz input
// written to a file there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Starts the program once in a temporary home that is removed at exit (before the first
// input, from LLVMFuzzerInitialize; the harnesses call it too, which costs nothing then).
void FuzzStart();

// Writes the bytes to the file and returns its path.
std::string FuzzDatei(const std::string& pfad, const uint8_t* data, size_t size);

// Stops the run with a message when an invariant of the program does not hold; libFuzzer
// keeps the input that did it.
void FuzzPruefe(bool bedingung, const char* was);
