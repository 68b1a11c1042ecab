// A small program that uses the library as an application module would:
// through its public headers and the shared library only.
//
//   pictorel_demo [input.pgm|input.ppm [output [zoom [panX panY [smooth]]]]]
//   pictorel_demo --edges [input.pgm|input.ppm [output.pgm [low high]]]
//
// Besides a few allocations it shows a zoom-and-pan: it reads a binary PGM
// (8 or 16 bits) or PPM (8 bits) image, or makes a test pattern when none is
// given, shows it zoomed and panned in a view of the image's size, and writes
// the view as PGM/PPM (pictorel_zoom.ppm in the current directory by default).
// With --edges it finds the image's edges instead: the grey image's
// derivatives from the bordered Sobel filters, then Canny edge detection
// with the two thresholds (default 100 and 250), written as a PGM of 0 and
// 255 (pictorel_edges.pgm by default).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The picture of argv[1], or the test pattern when none is given.
bool inputPicture(int argc, char** argv, Picture& src)
{
    if (argc <= 1) {
        src = testPattern();
        return true;
    }
    if (readPicture(argv[1], src)) return true;
    std::fprintf(stderr, "could not read %s as a binary PGM or PPM image\n", argv[1]);
    return false;
}

int zoomAndPan(int argc, char** argv)
{
    Picture src;
    if (!inputPicture(argc, argv, src)) return 1;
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

int edges(int argc, char** argv)
{
    Picture src;
    if (!inputPicture(argc, argv, src)) return 1;
    const char* output = argc > 2 ? argv[2] : "pictorel_edges.pgm";
    const float low = argc > 4 ? static_cast<float>(std::atof(argv[3])) : 100.f;
    const float high = argc > 4 ? static_cast<float>(std::atof(argv[4])) : 250.f;

    // The grey image in floats, 0 to 255.
    const int w = src.width, h = src.height, step = w * 4;
    std::vector<float> grey(static_cast<std::size_t>(w) * h), dx(grey.size()), dy(grey.size());
    for (std::size_t i = 0; i < grey.size(); ++i) {
        if (src.wide)
            grey[i] = src.samples[i] / 257.f;
        else if (src.channels == 1)
            grey[i] = src.bytes[i];
        else
            grey[i] = (src.bytes[3 * i] + src.bytes[3 * i + 1] + src.bytes[3 * i + 2]) / 3.f;
    }
    int sobelBytes = 0, horizBytes = 0, cannyBytes = 0;
    if (!Pictorel::FilterSobelNegVertGetBufferSize3x3_32f_C1R(w, h, &sobelBytes) ||
        !Pictorel::FilterSobelHorizGetBufferSize3x3_32f_C1R(w, h, &horizBytes) ||
        !Pictorel::CannyGetSize(w, h, &cannyBytes)) {
        std::fprintf(stderr, "the image is too large for the edge filters\n");
        return 1;
    }
    std::vector<unsigned char> buffer(static_cast<std::size_t>(std::max(std::max(sobelBytes, horizBytes), cannyBytes)));
    Picture out;
    out.width = w;
    out.height = h;
    out.channels = 1;
    out.bytes.resize(static_cast<std::size_t>(w) * h);
    const bool ok =
        Pictorel::FilterSobelNegVertBorder3x3_32f_C1R(grey.data(), step, dx.data(), step, w, h, buffer.data()) &&
        Pictorel::FilterSobelHorizBorder3x3_32f_C1R(grey.data(), step, dy.data(), step, w, h, buffer.data()) &&
        Pictorel::Canny_32f8u_C1(dx.data(), step, dy.data(), step, out.bytes.data(), w, w, h, low, high,
                                 buffer.data());
    if (!ok) {
        std::fprintf(stderr, "edge detection refused the thresholds %g and %g\n", static_cast<double>(low),
                     static_cast<double>(high));
        return 1;
    }
    if (!writePicture(output, out)) {
        std::fprintf(stderr, "could not write %s\n", output);
        return 1;
    }
    std::size_t count = 0;
    for (unsigned char b : out.bytes) count += b == 255;
    std::printf("edges: %s %dx%d, Sobel derivatives and Canny with thresholds %g and %g: %zu edge pixels "
                "written to %s\n",
                argc > 1 ? argv[1] : "test pattern", w, h, static_cast<double>(low), static_cast<double>(high), count,
                output);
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

    if (argc > 1 && std::strcmp(argv[1], "--edges") == 0) return edges(argc - 1, argv + 1);
    return zoomAndPan(argc, argv);
}
