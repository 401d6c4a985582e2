#include <cstdio>

int main()
{
    std::puts("#App# firecity");
    return 0;
}
