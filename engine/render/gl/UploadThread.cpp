#include "engine/render/gl/UploadThread.h"

#include <cstring>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace keepsake {

namespace {

bool HasExtension(EGLDisplay display, const char* name) {
    const char* all = eglQueryString(display, EGL_EXTENSIONS);
    const size_t length = std::strlen(name);
    for (const char* at = all; at && (at = std::strstr(at, name)); at += length)
        if ((at == all || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

/// The config of the current context, for a context of a display that cannot do without one.
EGLConfig ConfigOf(EGLDisplay display, EGLContext context) {
    EGLint id = 0, found = 0;
    EGLConfig config = nullptr;
    if (!eglQueryContext(display, context, EGL_CONFIG_ID, &id)) return nullptr;
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    return eglChooseConfig(display, wanted, &config, 1, &found) && found == 1 ? config : nullptr;
}

}  // namespace

struct UploadThread::Job {
    std::vector<Plane> planes;
    /// Of the drawing context: signalled once what it drew from the textures before is done.
    GLsync drawnBefore;
    std::promise<void> stored;
};

std::unique_ptr<UploadThread> UploadThread::ForCurrentContext() {
    const EGLContext current = eglGetCurrentContext();
    const EGLDisplay display = eglGetCurrentDisplay();
    // A window's context may be another API's than EGL's, and then there is none here.
    if (current == EGL_NO_CONTEXT || display == EGL_NO_DISPLAY) return nullptr;
    if (!HasExtension(display, "EGL_KHR_surfaceless_context")) return nullptr;
    const EGLConfig config =
        HasExtension(display, "EGL_KHR_no_config_context") ? EGL_NO_CONFIG_KHR : ConfigOf(display, current);
    constexpr EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext shared = eglCreateContext(display, config, current, Attributes);
    if (shared == EGL_NO_CONTEXT) return nullptr;
    std::unique_ptr<UploadThread> uploads(new UploadThread(display, shared));
    if (uploads->_madeCurrent.get_future().get()) return uploads;
    return nullptr;
}

UploadThread::UploadThread(void* display, void* context) : _display(display), _context(context) {
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

UploadThread::~UploadThread() {
    _thread.request_stop();
    _thread.join();
    eglDestroyContext(_display, _context);
}

std::shared_future<void> UploadThread::Store(std::vector<Plane> planes) {
    Job job{std::move(planes), glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), {}};
    // So that the other context's wait can end: a fence is only signalled once it has reached the driver.
    glFlush();
    std::shared_future<void> stored = job.stored.get_future().share();
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _asked.notify_one();
    return stored;
}

void UploadThread::Run(const std::stop_token& stop) {
    const bool current = eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
    _madeCurrent.set_value(current);
    if (!current) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (;;) {
        std::unique_lock lock(_mutex);
        _asked.wait(lock, stop, [this] { return !_jobs.empty(); });
        if (_jobs.empty()) break;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();

        // What the drawing context drew from these textures before is done first.
        constexpr GLuint64 Nanoseconds = 100'000'000;
        GLenum waited = GL_TIMEOUT_EXPIRED;
        while (waited == GL_TIMEOUT_EXPIRED) waited = glClientWaitSync(job.drawnBefore, 0, Nanoseconds);
        glDeleteSync(job.drawnBefore);
        for (const Plane& plane : job.planes) {
            glBindTexture(GL_TEXTURE_2D, plane.texture);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, plane.size.width, plane.size.height, GL_RED, GL_UNSIGNED_BYTE,
                            plane.pixels);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        // Done, and so seen by the drawing context when it binds them next.
        glFinish();
        job.stored.set_value();
    }
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

}  // namespace keepsake
