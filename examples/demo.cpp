// A small program that uses the library as an application module would:
// through its public headers and the shared library only.
//
//   pictorel_demo [input.pgm|input.ppm [output [zoom [panX panY [smooth]]]]]
//
// Besides a few allocations it shows a zoom-and-pan: it reads a binary PGM
// (8 or 16 bits) or PPM (8 bits) image, or makes a test pattern when none is
// given, shows it zoomed and panned in a view of the image's size, and writes
// the view as PGM/PPM (pictorel_zoom.ppm in the current directory by default).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <pictorel/Pictorel.h>

namespace {

struct Picture {
    int width = 0, height = 0, channels = 0;
    bool wide = false;  // 16-bit samples
    std::vector<unsigned char> bytes;     // 8-bit samples, rows of width * channels
    std::vector<unsigned short> samples;  // 16-bit samples
    int step() const { return width * channels * (wide ? 2 : 1); }
};

// Reads the next header number of a binary PGM/PPM, skipping comments.
bool headerNumber(std::FILE* f, int& value)
{
    int c = std::fgetc(f);
    while (c == '#' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        if (c == '#')
            while (c != '\n' && c != EOF) c = std::fgetc(f);
        c = std::fgetc(f);
    }
    if (c < '0' || c > '9') return false;
    long v = 0;
    while (c >= '0' && c <= '9') {
        v = v * 10 + (c - '0');
        if (v > 1000000) return false;
        c = std::fgetc(f);
    }
    value = static_cast<int>(v);
    return true;  // c, one whitespace character, is consumed
}

bool readPicture(const char* path, Picture& p)
{
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    char magic[2] = {0, 0};
    int maxval = 0;
    bool ok = std::fread(magic, 1, 2, f) == 2 && magic[0] == 'P' && (magic[1] == '5' || magic[1] == '6') &&
              headerNumber(f, p.width) && headerNumber(f, p.height) && headerNumber(f, maxval) &&
              p.width > 0 && p.height > 0 && maxval > 0 && maxval < 65536;
    if (ok) {
        p.channels = magic[1] == '5' ? 1 : 3;
        p.wide = maxval > 255;
        ok = !(p.wide && p.channels == 3);  // the zoom of 16-bit images is one-channel
    }
    if (ok) {
        p.bytes.resize(static_cast<std::size_t>(p.step()) * p.height);
        ok = std::fread(p.bytes.data(), 1, p.bytes.size(), f) == p.bytes.size();
        if (ok && p.wide) {  // big-endian samples
            p.samples.resize(p.bytes.size() / 2);
            for (std::size_t i = 0; i < p.samples.size(); ++i)
                p.samples[i] = static_cast<unsigned short>(p.bytes[2 * i] << 8 | p.bytes[2 * i + 1]);
        }
    }
    std::fclose(f);
    return ok;
}

bool writePicture(const char* path, const Picture& p)
{
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    std::fprintf(f, "P%c\n%d %d\n%d\n", p.channels == 1 ? '5' : '6', p.width, p.height, p.wide ? 65535 : 255);
    std::vector<unsigned char> out = p.bytes;
    if (p.wide) {
        out.resize(p.samples.size() * 2);
        for (std::size_t i = 0; i < p.samples.size(); ++i) {
            out[2 * i] = static_cast<unsigned char>(p.samples[i] >> 8);
            out[2 * i + 1] = static_cast<unsigned char>(p.samples[i] & 0xFF);
        }
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

// A 320x240 colour pattern: gradients, a checkerboard and a ring.
Picture testPattern()
{
    Picture p;
    p.width = 320;
    p.height = 240;
    p.channels = 3;
    p.bytes.resize(static_cast<std::size_t>(p.step()) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            unsigned char* px = &p.bytes[static_cast<std::size_t>(y) * p.step() + x * 3];
            const int dx = x - 160, dy = y - 120, r2 = dx * dx + dy * dy;
            const bool ring = r2 > 60 * 60 && r2 < 70 * 70;
            const bool check = ((x / 16) + (y / 16)) % 2 == 0;
            px[0] = static_cast<unsigned char>(ring ? 255 : x * 255 / 319);
            px[1] = static_cast<unsigned char>(ring ? 255 : y * 255 / 239);
            px[2] = static_cast<unsigned char>(ring ? 0 : (check ? 200 : 40));
        }
    return p;
}

int zoomAndPan(int argc, char** argv)
{
    Picture src;
    if (argc > 1) {
        if (!readPicture(argv[1], src)) {
            std::fprintf(stderr, "could not read %s as a binary PGM or PPM image\n", argv[1]);
            return 1;
        }
    } else {
        src = testPattern();
    }
    const char* output = argc > 2 ? argv[2] : (src.channels == 1 ? "pictorel_zoom.pgm" : "pictorel_zoom.ppm");
    const float zoom = argc > 3 ? static_cast<float>(std::atof(argv[3])) : 2.5f;
    const int panX = argc > 4 ? std::atoi(argv[4]) : 20;
    const int panY = argc > 5 ? std::atoi(argv[5]) : -10;
    const bool smooth = argc > 6 ? std::atoi(argv[6]) != 0 : true;

    Picture view = src;  // the view has the image's size; its old content shows where the image does not reach
    for (unsigned char& b : view.bytes) b = 0;
    for (unsigned short& v : view.samples) v = 0;
    if (src.channels == 3)
        Pictorel::Resize_8u_C3(src.bytes.data(), src.step(), src.width, src.height, view.bytes.data(), view.step(),
                               view.width, view.height, zoom, panX, panY, smooth);
    else if (src.wide)
        Pictorel::Resize_16u_C1(src.samples.data(), src.step(), src.width, src.height, view.samples.data(),
                                view.step(), view.width, view.height, zoom, panX, panY, smooth);
    else {
        // One-channel 8-bit images go through the 16-bit member.
        std::vector<unsigned short> s(src.bytes.begin(), src.bytes.end()), d(view.bytes.size(), 0);
        const int step = src.width * 2;
        Pictorel::Resize_16u_C1(s.data(), step, src.width, src.height, d.data(), step, view.width, view.height,
                                zoom, panX, panY, smooth);
        for (std::size_t i = 0; i < d.size(); ++i) view.bytes[i] = static_cast<unsigned char>(d[i]);
    }
    if (!writePicture(output, view)) {
        std::fprintf(stderr, "could not write %s\n", output);
        return 1;
    }
    std::printf("zoom-and-pan: %s %dx%d (%d channel%s, %d bits) shown at zoom %g, panned by (%d, %d) source "
                "pixels, %s, into a %dx%d view written to %s\n",
                argc > 1 ? argv[1] : "test pattern", src.width, src.height, src.channels,
                src.channels == 1 ? "" : "s", src.wide ? 16 : 8, static_cast<double>(zoom), panX, panY,
                smooth ? "smoothed" : "nearest neighbour", view.width, view.height, output);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::printf("pictorel says %d\n", fnPictorel());

    int step = 0;
    unsigned char* rgb = Pictorel::Malloc_8u_C3(640, 480, &step);
    if (rgb == nullptr) {
        std::fprintf(stderr, "could not allocate a 640x480 RGB image\n");
        return 1;
    }
    std::printf("640x480 RGB image: rows of %d bytes, 64-byte aligned: %s\n", step,
                reinterpret_cast<unsigned long long>(rgb) % 64 == 0 ? "yes" : "no");
    Pictorel::Free(rgb);

    float* f = Pictorel::Malloc_32f_C1(10, 10, &step);
    std::printf("10x10 float image: rows of %d bytes\n", step);
    Pictorel::Free(f);

    if (Pictorel::Malloc_8u_C1(0, 10, &step) == nullptr)
        std::printf("an empty image is refused (step %d)\n", step);

    return zoomAndPan(argc, argv);
}
