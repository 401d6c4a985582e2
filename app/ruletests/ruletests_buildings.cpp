// Runs the building rule tests against the fixtures under the working directory.
#include "devtools/ruletests/buildings/UnitTests.h"

int main()
{
    return ornavik::buildings::test::DoTests::main();
}
