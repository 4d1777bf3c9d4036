#include <cstdio>

int main()
{
    std::puts("Брамур: the game window is not built yet.");
    return 0;
}
