// Paints the root window of the X server in DISPLAY so that every pixel's
// code tells where it is: red is x modulo 256, green y modulo 256, and blue
// the two counts of 256 that were taken off (x / 256 in the high four bits,
// y / 256 in the low four). The picture is the root window's background, so
// it stays after this program ends and comes back wherever a window goes.
// Needs a visual of 8-bit channels in 24 or 32 bits per pixel.

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "gradientroot: no X server\n");
        return 1;
    }
    const xcb_setup_t *setup = xcb_get_setup(c);
    xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    if (screen->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        std::fprintf(stderr, "gradientroot: needs a depth of 24, least significant byte first\n");
        return 1;
    }

    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, uint16_t(width), uint16_t(height));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // In bands of rows that stay well below the largest request.
    const int rowsPerBand = 64;
    std::vector<uint32_t> band(size_t(width) * rowsPerBand);
    for (int top = 0; top < height; top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, height - top);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < width; ++x) {
                const int row = top + y;
                const uint32_t blue = uint32_t(((x >> 8) & 15) << 4 | ((row >> 8) & 15));
                band[size_t(y) * width + x] = uint32_t(x & 255) << 16 | uint32_t(row & 255) << 8 | blue;
            }
        }
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(width), uint16_t(rows), 0, int16_t(top), 0,
                      screen->root_depth, uint32_t(size_t(width) * rows * 4),
                      reinterpret_cast<const uint8_t *>(band.data()));
    }
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    // The root window keeps its background once the pixmap is freed.
    xcb_free_pixmap(c, pixmap);
    xcb_free_gc(c, gc);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return 0;
}
