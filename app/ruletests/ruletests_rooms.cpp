// Runs the room rule tests against the fixtures under the working directory.
#include "devtools/ruletests/rooms/UnitTests.h"

int main()
{
    return ornavik::rooms::test::DoTests::main();
}
