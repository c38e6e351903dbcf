// Preloaded by scripts/measure-cpu.sh: prints, once, the milliseconds from FIRST_PICTURE_T0
// (nanoseconds of CLOCK_REALTIME, taken just before the start) to the process's first picture
// handed to the X server.
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int said;
static void say(void) {
    if (said++) return;
    const char* t0 = getenv("FIRST_PICTURE_T0");
    if (!t0) return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    double ms = ((double)now.tv_sec * 1e9 + now.tv_nsec - atof(t0)) / 1e6;
    fprintf(stderr, "first picture: %.0f ms\n", ms);
}
Bool XShmPutImage(Display* d, Drawable w, GC gc, XImage* i, int sx, int sy, int dx, int dy,
                  unsigned int wd, unsigned int h, Bool e) {
    say();
    Bool (*real)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned, Bool) =
        dlsym(RTLD_NEXT, "XShmPutImage");
    return real(d, w, gc, i, sx, sy, dx, dy, wd, h, e);
}
int XPutImage(Display* d, Drawable w, GC gc, XImage* i, int sx, int sy, int dx, int dy,
              unsigned int wd, unsigned int h) {
    say();
    int (*real)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned) =
        dlsym(RTLD_NEXT, "XPutImage");
    return real(d, w, gc, i, sx, sy, dx, dy, wd, h);
}
