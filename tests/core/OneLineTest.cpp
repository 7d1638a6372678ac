// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/StdoutCapture.h"

#include "core/OneLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Printable text, UTF-8 included, is shown as it is; whatever could end the line or command the terminal
// is spelt out, byte by byte, so that two different texts never look the same.
TEST(OneLineTest, OnlyPrintableTextIsShownAsItIs) {
    struct Case {
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {"run.kvxr", "run.kvxr"},
        {"a b/c-d_e.kvxr", "a b/c-d_e.kvxr"},
        {"line\nbreak\r\ttab", "line\\nbreak\\r\\ttab"},
        {"back\\slash", "back\\\\slash"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\x1b[31mred\x7f", "\\x1B[31mred\\x7F"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xc2\x9b" "2J", "\\xC2\\x9B2J"},                        // a C1 control: the terminal's CSI
        {"\xc2\xa0", "\xc2\xa0"},                                  // the first printable one after them
        {"\xc0\xaf", "\\xC0\\xAF"},                                // an overlong slash
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                       // a surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},              // past the last code point
        {"cut \xe2\x82", "cut \\xE2\\x82"},                        // a sequence cut short
        {"\xff\xfe", "\\xFF\\xFE"},
    };
    for (const Case& c : cases) EXPECT_EQ(escapedText(c.text), c.shown) << c.shown;
}

TEST(OneLineTest, AnErrorLineIsOneLineOnStandardError) {
    StderrCapture errors;
    printErrorLine("cannot record to two\nlines: it is a folder");
    EXPECT_EQ(errors.take(), "korvaxe: cannot record to two\\nlines: it is a folder\n");
}

}  // namespace
