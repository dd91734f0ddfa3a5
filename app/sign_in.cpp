#include "app/sign_in.h"

void OnSignInTimer() {
    // Nothing yet: the sign-in is not built.
}
