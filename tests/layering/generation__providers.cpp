// The song text logic never talks to a service itself.
#include "providers/GroqAPI.h"

int main()
{
    return 0;
}
