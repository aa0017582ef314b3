#pragma once
// Finding the image directory at start-up, asking the user when it is not
// where the program looks.

// Sets ImageDirectory: the working directory, then the installed one, then
// what the user enters at the prompt; it then ends in "/".
void ResolveImageDirectory();
