#include "props/PropKit.h"

void stencil(Image& picture, std::initializer_list<std::string_view> rows, int x, int y, Rgba c, int scaleX) {
    int row = 0;
    for (std::string_view line : rows) {
        for (int i = 0; i < static_cast<int>(line.size()); ++i)
            if (line[i] == '#') picture.fillRect(x + i * scaleX, y + row, scaleX, 1, c);
        ++row;
    }
}
