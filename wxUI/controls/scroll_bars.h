#pragma once
// Scroll bars that stay drawn: GTK's overlay bars show only while the pointer moves over a page,
// so a page taller than its room would look whole and its lower rows be missed.

// Turns the overlay off for every scrolled window of the process made or shown from now on;
// calling it again changes nothing.
void TvCcKeepScrollBarsDrawn();
