#include "core/Application.h"

int main(int, char**) {
    if (!startUp()) return 1;
    runGame();
    shutDown();
    return 0;
}
