// Leaks on purpose: the sanitizer run checks that leak detection, with the suppressions the
// suite uses, still catches a leak in the program's own code.

#include <cstdlib>

int main()
{
    void *volatile perso = std::malloc(77);
    perso = nullptr;
    return perso == nullptr ? 0 : 1;
}
