// The windows of the program that LoadWindow has made and that still exist;
// the message loop ends with the last of them. Kept by the window procedure.
#pragma once

class Form;

void RegisterForm(Form* form);
void UnregisterForm(Form* form);
