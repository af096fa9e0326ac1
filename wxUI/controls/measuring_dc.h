#pragma once
// A device context to measure texts in, one for each top-level window: making a client context
// costs as much as the measuring it is made for, since wx asks the window's style for its
// colours and font each time.

class wxDC;
class wxWindow;

// The context of the window's top-level window (of the window itself without one); it lasts
// until that window goes. Callers set the font they measure in.
wxDC& TvCcMeasuringDC(wxWindow* window);
