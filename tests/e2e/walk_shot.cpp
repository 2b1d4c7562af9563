// Screenshots for the end-to-end walks, straight from the X server:
//   walk_shot grab SOURCE OUT CELLS ROWS LW LH LX LY
//       SOURCE is a window id, or root:WxH+X+Y for a rectangle of the root
//       window. Writes the picture to OUT (binary PPM) and prints its size
//       ("WIDTHxHEIGHT"); writes to CELLS one line "column row red green
//       blue" for each text cell of the letterbox LWxLH+LX+LY (80 columns
//       by ROWS rows): the average colour of the pixels whose centres fall
//       in the cell. Exits 1 when the window cannot be read (gone, unmapped,
//       being made again) or the letterbox does not fit the picture.
//   walk_shot diff A B X Y W H
//       Prints how many pixels of the rectangle differ between the two PPM
//       pictures by more than a tenth of the full scale in some channel, or
//       "none" when a picture is missing, short or of another size.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;  // w * h * 3
};

bool g_x_failed = false;

int on_x_error(Display*, XErrorEvent*) {
  g_x_failed = true;
  return 0;
}

// The lowest set bit's place and the width of a channel mask.
void mask_shape(unsigned long mask, int& shift, int& bits) {
  shift = 0;
  bits = 0;
  if (!mask) return;
  while (!(mask & 1)) mask >>= 1, ++shift;
  while (mask & 1) mask >>= 1, ++bits;
}

unsigned char channel(unsigned long pixel, unsigned long mask) {
  int shift, bits;
  mask_shape(mask, shift, bits);
  if (!bits) return 0;
  const unsigned long v = (pixel & mask) >> shift;
  const unsigned long top = (1ul << bits) - 1;
  return static_cast<unsigned char>(v * 255 / top);
}

bool capture(const char* source, Picture& out) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return false;
  XSetErrorHandler(on_x_error);
  Window win;
  int x = 0, y = 0;
  unsigned w = 0, h = 0;
  if (std::strncmp(source, "root:", 5) == 0) {
    win = DefaultRootWindow(d);
    if (std::sscanf(source + 5, "%ux%u+%d+%d", &w, &h, &x, &y) != 4) {
      XCloseDisplay(d);
      return false;
    }
  } else {
    win = static_cast<Window>(std::strtoul(source, nullptr, 0));
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, win, &a) || g_x_failed || a.map_state != IsViewable) {
      XCloseDisplay(d);
      return false;
    }
    w = unsigned(a.width);
    h = unsigned(a.height);
  }
  XImage* img = w && h ? XGetImage(d, win, x, y, w, h, AllPlanes, ZPixmap) : nullptr;
  XSync(d, False);
  if (!img || g_x_failed) {
    if (img) XDestroyImage(img);
    XCloseDisplay(d);
    return false;
  }
  out.w = int(w);
  out.h = int(h);
  out.rgb.resize(size_t(w) * h * 3);
  unsigned char* p = out.rgb.data();
  const bool fast = img->bits_per_pixel == 32 && img->red_mask == 0xff0000 && img->green_mask == 0xff00 &&
                    img->blue_mask == 0xff && img->byte_order == LSBFirst;
  for (unsigned row = 0; row < h; ++row) {
    if (fast) {
      const unsigned char* src = reinterpret_cast<const unsigned char*>(img->data) + size_t(row) * img->bytes_per_line;
      for (unsigned col = 0; col < w; ++col, src += 4) {
        *p++ = src[2];
        *p++ = src[1];
        *p++ = src[0];
      }
    } else {
      for (unsigned col = 0; col < w; ++col) {
        const unsigned long px = XGetPixel(img, int(col), int(row));
        *p++ = channel(px, img->red_mask);
        *p++ = channel(px, img->green_mask);
        *p++ = channel(px, img->blue_mask);
      }
    }
  }
  XDestroyImage(img);
  XCloseDisplay(d);
  return true;
}

bool write_ppm(const char* path, const Picture& pic) {
  const std::string tmp = std::string(path) + ".part";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", pic.w, pic.h);
  const bool ok = std::fwrite(pic.rgb.data(), 1, pic.rgb.size(), f) == pic.rgb.size();
  if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

bool read_ppm(const char* path, Picture& pic) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  int maxval = 0;
  const bool head = std::fscanf(f, "P6 %d %d %d", &pic.w, &pic.h, &maxval) == 3 && std::fgetc(f) != EOF;
  bool ok = head && maxval == 255 && pic.w > 0 && pic.h > 0 && pic.w <= 16384 && pic.h <= 16384;
  if (ok) {
    pic.rgb.resize(size_t(pic.w) * size_t(pic.h) * 3);
    ok = std::fread(pic.rgb.data(), 1, pic.rgb.size(), f) == pic.rgb.size();
  }
  std::fclose(f);
  return ok;
}

bool write_cells(const char* path, const Picture& pic, int rows, int lw, int lh, int lx, int ly) {
  if (rows <= 0 || lw <= 0 || lh <= 0 || lx < 0 || ly < 0 || lx + lw > pic.w || ly + lh > pic.h) return false;
  FILE* f = std::fopen(path, "w");
  if (!f) return false;
  for (int r = 0; r < rows; ++r) {
    const int y0 = ly + r * lh / rows, y1 = ly + (r + 1) * lh / rows;
    for (int c = 0; c < 80; ++c) {
      const int x0 = lx + c * lw / 80, x1 = lx + (c + 1) * lw / 80;
      unsigned long sum[3] = {0, 0, 0}, n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
          const unsigned char* p = &pic.rgb[(size_t(y) * size_t(pic.w) + size_t(x)) * 3];
          for (int k = 0; k < 3; ++k) sum[k] += p[k];
        }
      if (!n) n = 1;
      std::fprintf(f, "%d %d %lu %lu %lu\n", c, r, (sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n);
    }
  }
  return std::fclose(f) == 0;
}

int grab(char** argv) {
  const int rows = std::atoi(argv[5]);
  const int lw = std::atoi(argv[6]), lh = std::atoi(argv[7]), lx = std::atoi(argv[8]), ly = std::atoi(argv[9]);
  Picture pic;
  if (!capture(argv[2], pic) || !write_ppm(argv[3], pic)) return 1;
  std::printf("%dx%d\n", pic.w, pic.h);
  return write_cells(argv[4], pic, rows, lw, lh, lx, ly) ? 0 : 1;
}

int diff(char** argv) {
  Picture a, b;
  const int x0 = std::atoi(argv[4]), y0 = std::atoi(argv[5]), w = std::atoi(argv[6]), h = std::atoi(argv[7]);
  if (!read_ppm(argv[2], a) || !read_ppm(argv[3], b) || a.w != b.w || a.h != b.h || x0 < 0 || y0 < 0 || w <= 0 ||
      h <= 0 || x0 + w > a.w || y0 + h > a.h) {
    std::printf("none\n");
    return 0;
  }
  long n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const size_t i = (size_t(y) * size_t(a.w) + size_t(x)) * 3;
      for (int k = 0; k < 3; ++k)
        if (std::abs(int(a.rgb[i + k]) - int(b.rgb[i + k])) * 10 > 255) {
          ++n;
          break;
        }
    }
  std::printf("%ld\n", n);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 10 && std::strcmp(argv[1], "grab") == 0) return grab(argv);
  if (argc == 8 && std::strcmp(argv[1], "diff") == 0) return diff(argv);
  std::fprintf(stderr,
               "usage: walk_shot grab SOURCE OUT CELLS ROWS LW LH LX LY\n"
               "       walk_shot diff A B X Y W H\n");
  return 2;
}
