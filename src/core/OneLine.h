// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Lines the game writes about itself on standard error (a refused start, a recording that is full): each is
// one line, whatever the text it quotes holds, since an option or a path can hold any byte.

// The text with every byte that could end the line or command the terminal written as an escape: \n, \r,
// \t, \\ for a backslash, \xHH for other control bytes and for bytes that are not UTF-8.
std::string escapedText(std::string_view text);
// Writes "korvaxe: ", the message escaped, and a newline to standard error.
void printErrorLine(std::string_view message);
