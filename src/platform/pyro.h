// Our particle library: plays ".pyro" effect files (one emitter description per file, see
// pyro_format.h) and draws their particles through a graphics adaptor.
//
// Order of use: CreateParticleLibrary, Init (adaptor), LoadFile per file; per file
// PrepareTextures, GetEmitter(0)->GetName, CreateEmitter (name) per running instance; at exit
// delete the emitters, ReleaseTextures, Release the file, Shutdown, DestroyParticleLibrary.
#pragma once

#include "platform/hge.h"

namespace PyroParticles {

namespace PyroGraphics {

// What the library needs of a renderer: textures from image files or from pixels, and
// textured quads drawn inside the frame's scene.
class IDevice {
 public:
  virtual ~IDevice() = default;
  // 0 when the file cannot be read or decoded.
  virtual HTEXTURE LoadTexture(const char* path) = 0;
  // Straight-alpha RGBA bytes, row by row; 0 on failure.
  virtual HTEXTURE CreateTexture(const unsigned char* rgba, int width, int height) = 0;
  virtual void FreeTexture(HTEXTURE tex) = 0;
  virtual int TextureWidth(HTEXTURE tex) = 0;
  virtual int TextureHeight(HTEXTURE tex) = 0;
  virtual void DrawQuad(const hgeQuad& quad) = 0;
  // False while quads would be drawn nowhere (no scene open): emitters then build none.
  virtual bool CanDraw() { return true; }
};

}  // namespace PyroGraphics

// The adaptor that draws through the 2D engine (Gfx_RenderQuad, Texture_Load).
class CGraphics_HGE : public PyroGraphics::IDevice {
 public:
  explicit CGraphics_HGE(HGE* hge) : hge_(hge) {}
  HTEXTURE LoadTexture(const char* path) override;
  HTEXTURE CreateTexture(const unsigned char* rgba, int width, int height) override;
  void FreeTexture(HTEXTURE tex) override;
  int TextureWidth(HTEXTURE tex) override;
  int TextureHeight(HTEXTURE tex) override;
  void DrawQuad(const hgeQuad& quad) override;
  bool CanDraw() override;

 private:
  HGE* hge_;
};

// One running instance of an emitter description.
class IPyroEmitter {
 public:
  virtual ~IPyroEmitter() = default;
  // Back to its start: no particles alive, nothing emitted yet.
  virtual void Reset() = 0;
  // Multiplies sizes and positions alike: a caller that wants the effect at screen (x, y)
  // passes (x, y) / scale to Prepare.
  virtual void SetScale(float scale) = 0;
  virtual float GetScale() const = 0;
  // Once per frame. time: seconds since the emitter started (zero or negative: a paused
  // owner, nothing moves); dt: the frame delta. While emitting, new particles appear along
  // the way from the previous position and Move advances them; when not emitting, no new
  // particles appear and Prepare itself keeps the live ones going.
  virtual void Prepare(float time, float dt, float x, float y, float z, bool emitting) = 0;
  // Advances the live particles by dt; only after a Prepare that emitted, once.
  virtual void Move(float time, float dt) = 0;
  virtual void Render() = 0;
  virtual int GetNumParticles() const = 0;
};

// The description of one emitter inside an effect file.
class IPyroEmitterDesc {
 public:
  virtual ~IPyroEmitterDesc() = default;
  virtual const char* GetName() const = 0;
};

class IPyroFile {
 public:
  virtual ~IPyroFile() = default;
  virtual void PrepareTextures() = 0;
  virtual void ReleaseTextures() = 0;
  virtual int GetNumEmitters() const = 0;
  // Null outside 0..GetNumEmitters()-1.
  virtual const IPyroEmitterDesc* GetEmitter(int index) const = 0;
  // A new running emitter of the named description; null for an unknown name. The caller
  // deletes it, before the file is released.
  virtual IPyroEmitter* CreateEmitter(const char* name) = 0;
  // Deletes the file.
  virtual void Release() = 0;
};

class IPyroParticleLibrary {
 public:
  virtual ~IPyroParticleLibrary() = default;
  virtual void Init(PyroGraphics::IDevice* device) = 0;
  // Where the library reports what it could not use (a file, a line, a texture); stderr until
  // set, nothing for null.
  virtual void SetLog(void (*log)(const char* message)) = 0;
  // Null when the file cannot be read or is no effect file (the reason goes to the log).
  virtual IPyroFile* LoadFile(const char* path) = 0;
  virtual void Shutdown() = 0;
};

constexpr DWORD PYRO_SDK_VERSION = 0x1010A;

}  // namespace PyroParticles

PyroParticles::IPyroParticleLibrary* CreateParticleLibrary(DWORD version);
void DestroyParticleLibrary(PyroParticles::IPyroParticleLibrary* library);
