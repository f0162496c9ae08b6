#pragma once
// A window shown right after start draws into a picture of its own size (its backing store)
// that is fresh memory: its first paint would stop in the kernel for every page of it, some
// 750 pages for a 1024x768 window. Made ahead, the picture's pages are brought in on a worker
// while the window thread goes on creating the other windows.
class QWidget;

namespace controls {

// Makes the window's native window and its picture at the window's present size, and starts
// bringing the picture's pages in on a worker. The window must have its final flags and size:
// changing either later makes a new picture, which is then simply met page by page again.
// Does nothing on window systems that make the picture only at the first paint (Wayland).
void PrepareWindowPictureAhead(QWidget *window);

} // namespace controls
