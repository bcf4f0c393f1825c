/*
 * Saves pictures and videos into album folders, with the encoding and writing done in the
 * background. SaveImage and SaveVideo wrap their data in a function that yields the file's bytes,
 * and Save runs it, then reports through done. A failure travels as text in a string that both
 * steps share, where empty means success.
 */
#include "engine/media/Gallery.h"

#include "engine/core/Folders.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Background.h"

namespace keepsake {

namespace {

void Save(std::function<std::string()> encode, const std::string& album, const std::string& fileName,
          Gallery::Result done) {
    const Path file = Folders::Current().gallery / album / fileName;
    const auto error = std::make_shared<std::string>();
    const auto write = [=, encode = std::move(encode)] {
        try {
            // Checked inside the try, so that a refused name reaches done like any other failure.
            if (!IsSafeRelativePath(album) || !IsSafeRelativePath(fileName))
                throw std::invalid_argument("That is outside the gallery.");
            WriteFileDurably(file, encode());
        } catch (const std::exception& failure) {
            *error = failure.what();
        }
    };
    const auto report = [=, done = std::move(done)] {
        if (!error->empty()) Log::Warning(Format("'{0}' was not saved. {1}", file.string(), *error));
        done(error->empty(), file.string());
    };
    RunInBackground(write, Callback<>::Unowned(report));
}

}  // namespace

void Gallery::SaveImage(const Texture& picture, const std::string& album, const std::string& fileName, Result done) {
    // The texture is read at once, in the caller's thread, and only the encoding is left for
    // later. The shared pointer lets std::function copy the lambda without copying the pixels.
    const auto encode = [bitmap = std::make_shared<Bitmap>(picture.ToBitmap()), isPng = fileName.ends_with(".png")] {
        if (bitmap->pixels.empty()) throw std::invalid_argument("The picture is empty.");
        return isPng ? bitmap->ToPng() : bitmap->ToJpeg();
    };
    Save(encode, album, fileName, std::move(done));
}

void Gallery::SaveVideo(std::string bytes, const std::string& album, const std::string& fileName, Result done) {
    const auto video = std::make_shared<std::string>(std::move(bytes));
    // Moves the bytes out, so this can be called only once.
    Save([video] { return std::move(*video); }, album, fileName, std::move(done));
}

}  // namespace keepsake
