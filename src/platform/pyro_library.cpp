// The particle library and its effect files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/hge_file.h"
#include "platform/pyro.h"
#include "platform/pyro_emitter.h"
#include "platform/pyro_format.h"
#include "platform/pyro_sprites.h"

namespace PyroParticles {

namespace {

// Side in pixels of a sprite drawn in code: DrawPyroSprite fills 32 x 32 RGBA pixels, 4096 bytes,
// for CreateTexture.
constexpr int kSpriteSize = 32;

class PyroLibrary;

// Textures are shared by path: all effects cut from one sheet hold one texture.
struct SharedTexture {
  HTEXTURE tex = 0;
  int width = 0, height = 0;
  // Counts the files that hold the texture, not their emitters: PrepareTextures adds one use and
  // ReleaseTextures gives it back.
  int users = 0;
};

// One loaded effect with a single emitter description. It holds at most one shared texture at a
// time and deletes itself in Release, so it must be created with new. The library is not owned and
// has to outlive it.
class PyroFileImpl : public IPyroFile {
 public:
  PyroFileImpl(PyroLibrary* library, std::string folder, PyroEmitterDesc desc)
      : library_(library), folder_(std::move(folder)), desc_(std::move(desc)) {}
  void PrepareTextures() override;
  void ReleaseTextures() override;
  int GetNumEmitters() const override { return 1; }
  const IPyroEmitterDesc* GetEmitter(int index) const override { return index == 0 ? &desc_ : nullptr; }
  IPyroEmitter* CreateEmitter(const char* name) override;
  void Release() override;

 private:
  PyroLibrary* library_;
  std::string folder_;
  PyroEmitterDescImpl desc_;
  std::string textureKey_;  // the shared texture held, empty when none
};

class PyroLibrary : public IPyroParticleLibrary {
 public:
  void Init(PyroGraphics::IDevice* device) override { device_ = device; }
  void SetLog(void (*log)(const char* message)) override { log_ = log; }
  IPyroFile* LoadFile(const char* path) override;
  void Shutdown() override;

  PyroGraphics::IDevice* Device() const { return device_; }
  void Log(const std::string& message) const {
    if (log_) log_(message.c_str());
  }
  // Gives each new emitter another seed. The step is odd, so the 32-bit sum wraps through every
  // value before one repeats; the first seed is 0x6E4EBF5C, and the order is the same for every
  // new library.
  uint32_t NextSeed() { return seed_ += 0x6D2B79F5u; }
  // Takes one use of the texture under `key`, loading it on first use; null when it cannot.
  const SharedTexture* Acquire(const std::string& key, const std::string& path, PyroSprite sprite);
  void Drop(const std::string& key);

 private:
  PyroGraphics::IDevice* device_ = nullptr;
  // Messages go to stderr until SetLog replaces this; a null log silences them.
  void (*log_)(const char*) = [](const char* m) { std::fprintf(stderr, "%s\n", m); };
  std::map<std::string, SharedTexture> textures_;
  uint32_t seed_ = 0x1234567u;
};

// The parser's problems are logged even when it accepts the file; only a false result refuses it.
// Textures wait for PrepareTextures.
IPyroFile* PyroLibrary::LoadFile(const char* path) {
  std::vector<char> bytes;
  if (!ReadRegularFile(path, &bytes)) {
    Log(std::string("pyro: cannot open ") + (path ? path : "(null)"));
    return nullptr;
  }
  PyroEmitterDesc desc;
  std::vector<std::string> problems;
  bool ok = ParsePyro(std::string(bytes.begin(), bytes.end()), &desc, &problems);
  for (const std::string& p : problems) Log(std::string("pyro: ") + path + ": " + p);
  if (!ok) return nullptr;
  // Texture names are resolved against the effect's own folder: "fx/fire.pyro" gives "fx".
  std::string folder = std::filesystem::path(path).parent_path().string();
  return new PyroFileImpl(this, folder, std::move(desc));
}

void PyroLibrary::Shutdown() {
  // Whatever a file forgot to release goes now.
  if (device_)
    for (auto& [key, t] : textures_)
      if (t.tex) device_->FreeTexture(t.tex);
  textures_.clear();
  // From here Acquire returns null, and a file released later finds no entry to drop, so no
  // texture is freed twice.
  device_ = nullptr;
}

const SharedTexture* PyroLibrary::Acquire(const std::string& key, const std::string& path,
                                          PyroSprite sprite) {
  if (!device_) return nullptr;
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    SharedTexture t;
    if (!path.empty()) {
      t.tex = device_->LoadTexture(path.c_str());
    } else {
      std::vector<unsigned char> rgba = DrawPyroSprite(sprite, kSpriteSize);
      t.tex = device_->CreateTexture(rgba.data(), kSpriteSize, kSpriteSize);
    }
    // A failed load is not stored, so the next request for this key tries again.
    if (!t.tex) return nullptr;
    t.width = device_->TextureWidth(t.tex);
    t.height = device_->TextureHeight(t.tex);
    it = textures_.emplace(key, t).first;
  }
  // A new entry starts at 0 users, so its first taker makes it 1. The returned pointer stays good
  // until the entry is erased, since std::map does not move its elements.
  ++it->second.users;
  return &it->second;
}

void PyroLibrary::Drop(const std::string& key) {
  auto it = textures_.find(key);
  if (it == textures_.end()) return;
  // With two users the first Drop leaves 1 and keeps the texture; the second reaches 0, frees it
  // and forgets the key.
  if (--it->second.users > 0) return;
  if (device_ && it->second.tex) device_->FreeTexture(it->second.tex);
  textures_.erase(it);
}

void PyroFileImpl::PrepareTextures() {
  // A second use taken here would never be given back, because ReleaseTextures drops just one.
  if (!textureKey_.empty()) return;
  const PyroEmitterDesc& d = desc_.Desc();
  if (!d.texture.empty()) {
    std::string path = (std::filesystem::path(folder_) / d.texture).string();
    std::string key = "file:" + path;
    if (const SharedTexture* t = library_->Acquire(key, path, d.sprite)) {
      textureKey_ = key;
      desc_.SetTexture(t->tex, t->width, t->height, true);
      return;
    }
    library_->Log("pyro: missing texture " + path + ", drawing the " + PyroSpriteName(d.sprite) +
                  " sprite");
  }
  // The prefixes keep image paths and sprite names apart in the one map. Files that fall back to
  // the same sprite share its texture.
  std::string key = std::string("sprite:") + PyroSpriteName(d.sprite);
  if (const SharedTexture* t = library_->Acquire(key, "", d.sprite)) {
    textureKey_ = key;
    desc_.SetTexture(t->tex, t->width, t->height, false);
  }
}

void PyroFileImpl::ReleaseTextures() {
  if (textureKey_.empty()) return;
  library_->Drop(textureKey_);
  // The empty key makes a repeated call harmless, including the one from Release.
  textureKey_.clear();
  desc_.SetTexture(0, 0, 0, false);
}

IPyroEmitter* PyroFileImpl::CreateEmitter(const char* name) {
  if (!name || desc_.Desc().name != name) return nullptr;
  // The emitter gets the address of the description inside this file object, not one of its own.
  return new PyroEmitterImpl(&desc_, library_->Device(), library_->NextSeed());
}

void PyroFileImpl::Release() {
  ReleaseTextures();
  delete this;
}

}  // namespace

}  // namespace PyroParticles

PyroParticles::IPyroParticleLibrary* CreateParticleLibrary(DWORD version) {
  if (version != PyroParticles::PYRO_SDK_VERSION) {
    std::fprintf(stderr, "pyro: unknown library version 0x%X\n", static_cast<unsigned>(version));
    return nullptr;
  }
  return new PyroParticles::PyroLibrary();
}

void DestroyParticleLibrary(PyroParticles::IPyroParticleLibrary* library) { delete library; }
