/*
 * Decodes image bytes with the Windows Imaging Component into a 32-bit DIB section with
 * premultiplied alpha, and draws such bitmaps with AlphaBlend. DecodePicture starts COM for the
 * call, then builds a factory, a stream over the caller's memory, a decoder, its first frame and a
 * format converter, and copies the converted pixels straight into the memory of the DIB section.
 * BitmapSize reads the dimensions back, and DrawPicture uses them to centre a bitmap and blend it
 * by its own alpha.
 */
#include "framework/ui/picture.h"

#include <wincodec.h>

#include <cstdint>
#include <limits>

#include "framework/com_ptr.h"

namespace {

// Defined here: the import libraries' copies of GUIDs are not to be trusted.
constexpr CLSID kImagingFactory = {
    0xcacaf262, 0x9370, 0x4615, {0xa1, 0x3b, 0x9f, 0x55, 0x39, 0xda, 0x4c, 0x0a}};
constexpr GUID kPremultipliedBgra = {
    0x6fddc324, 0x4e03, 0x4bfe, {0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9, 0x10}};

// COM for the length of one decoding, whatever the thread had before.
class ComForThisCall {
public:
    // CoInitializeEx also succeeds, with S_FALSE, on a thread where COM is already started, and
    // each success needs its own CoUninitialize; a failure, such as another apartment model, calls
    // nothing.
    ComForThisCall() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ComForThisCall(const ComForThisCall&) = delete;
    ComForThisCall& operator=(const ComForThisCall&) = delete;
    ~ComForThisCall() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }

private:
    HRESULT result_;
};

}  // namespace

UniqueBitmap DecodePicture(std::string_view bytes) {
    // InitializeFromMemory takes a DWORD length, so larger input, like empty input, gives an empty
    // bitmap.
    if (bytes.empty() || bytes.size() > std::numeric_limits<DWORD>::max()) return {};
    // Declared before the COM pointers, so it is destroyed after them and they are released while
    // COM is still running.
    ComForThisCall com;
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(kImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                __uuidof(IWICImagingFactory), factory.put_void()))) {
        return {};
    }
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    // The stream only reads the bytes.
    auto* data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
    // The first failing step ends the chain, and every step after it is skipped.
    if (FAILED(factory->CreateStream(stream.put())) ||
        FAILED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.put())) ||
        FAILED(decoder->GetFrame(0, frame.put())) ||
        FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(frame.get(), kPremultipliedBgra, WICBitmapDitherTypeNone,
                                     nullptr, 0.0, WICBitmapPaletteTypeCustom))) {
        return {};
    }
    UINT width = 0, height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) return {};
    // Four bytes for each pixel, worked in 64 bits: 100 by 50 pixels gives a stride of 400 and a
    // size of 20000.
    const uint64_t stride = uint64_t{width} * 4;
    const uint64_t size = stride * height;
    // The width and height must fit the LONG fields of the header, and the size must fit
    // CopyPixels' UINT buffer size.
    if (width > INT32_MAX || height > INT32_MAX || size > UINT32_MAX) return {};

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    // A negative height makes row 0 the top row, the order in which CopyPixels writes them.
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return {};
    // A null rectangle copies the whole frame.
    if (FAILED(converter->CopyPixels(nullptr, static_cast<UINT>(stride), static_cast<UINT>(size),
                                     static_cast<BYTE*>(bits)))) {
        return {};
    }
    return bitmap;
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    if (!bitmap || GetObjectA(bitmap, sizeof(description), &description) == 0) return SIZE{0, 0};
    // The height is taken as positive whichever way the rows run.
    return SIZE{description.bmWidth,
                description.bmHeight < 0 ? -description.bmHeight : description.bmHeight};
}

void DrawPicture(HDC dc, HBITMAP bitmap, const RECT& area) {
    const SIZE size = BitmapSize(bitmap);
    if (size.cx == 0 || size.cy == 0) return;
    // A 16-pixel bitmap in a 20-pixel area starts 2 pixels in; a bitmap larger than the area
    // overhangs it evenly on both sides.
    const int x = area.left + (area.right - area.left - size.cx) / 2;
    const int y = area.top + (area.bottom - area.top - size.cy) / 2;
    HDC source = CreateCompatibleDC(dc);
    if (!source) return;
    {
        SelectedObject selected(source, bitmap);
        // A constant alpha of 255 together with AC_SRC_ALPHA blends by each pixel's own alpha,
        // which takes premultiplied colours like those DecodePicture makes.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(dc, x, y, size.cx, size.cy, source, 0, 0, size.cx, size.cy, blend);
    }
    // The memory DC is deleted only after the inner block has closed.
    DeleteDC(source);
}
