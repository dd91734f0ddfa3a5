// Does nothing until it is ended, or for at most a minute, so that a test
// that forgets it leaves no process behind for long.
#include <windows.h>

int main() {
    Sleep(60000);
    return 0;
}
