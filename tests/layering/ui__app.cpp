// The windows know nothing of the program's start-up.
#include "app/App.h"

int main()
{
    return 0;
}
