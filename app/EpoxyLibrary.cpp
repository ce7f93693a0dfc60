// libepoxy, opened at the first GL call (LazyLibrary): the game's executable defines epoxy's
// function pointers itself, so it needs no libepoxy until a window draws (libepoxy's 7,000
// relocations were a tenth of a headless start). Each pointer starts at a stand-in that opens the
// library, calls through epoxy's own pointer (which finds the GL function on its first call) and
// then keeps epoxy's answer, so every later call goes straight to the driver.
//
// The list is every function of OpenGL ES 3.0 (GLES3/gl3.h), the subset the renderer keeps to.
// A function missing here still works: the linker takes it from libepoxy, which is then loaded
// at start again (app/CMakeLists.txt links with --as-needed); add it here.
#include <epoxy/gl.h>

#include <cstddef>
#include <type_traits>

#include "platform/app/LazyLibrary.h"

namespace {

furrow::LazyLibrary& epoxy() {
  static furrow::LazyLibrary library("libepoxy.so.0");  // one per process, like the library
  return library;
}

// A function's exported name as a template argument.
template <size_t N>
struct SymbolName {
  // A string literal can't be a template argument itself, but an object of this type can, because
  // its only member is a public array. The constructor is left implicit so that a plain literal in
  // the argument list converts, and N is deduced from the literal. "epoxy_glClear" has 13
  // characters, so N is 14.
  constexpr SymbolName(const char (&text)[N]) {
    // The copy runs up to N and so includes the closing zero, which `chars` needs to serve as a C
    // string for the symbol lookup.
    for (size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  char chars[N];
};

// Left undefined on purpose of type checking: anything that isn't a plain function pointer matches
// only this declaration and stops the build.
template <class Fn>
struct FirstCall;

template <class R, class... A>
struct FirstCall<R (*)(A...)> {
  using Fn = R (*)(A...);
  // The stand-in for the pointer `Slot`, whose variable in libepoxy is named `Name`.
  template <Fn* Slot, SymbolName Name>
  static R call(A... args) {
    // The symbol in libepoxy is a variable holding a function pointer, not a function, so the
    // lookup yields the address of that variable and the type is Fn*, one level more than Fn.
    // Calling the symbol's address directly would jump into data. Since epoxy looks up the GL
    // function during the call that follows, a GL context has to be current by then.
    Fn* theirs = epoxy().function<Fn*>(Name.chars);
    // A void result can't be stored in a variable, so the two cases need separate code, and `if
    // constexpr` compiles only the one that fits. In both, the slot is filled after the call:
    // epoxy replaces its own pointer during that call, and reading it earlier would keep epoxy's
    // resolver in the slot instead of the driver's function.
    if constexpr (std::is_void_v<R>) {
      (*theirs)(args...);
      *Slot = *theirs;
    } else {
      // The result is held back so that the slot can be updated before returning. The GL function
      // runs exactly once here, which matters for calls that create an object or clear a state.
      R result = (*theirs)(args...);
      *Slot = *theirs;
      // Handed on unchanged, so the caller can't tell a first call from a later one.
      return result;
    }
  }
};

// Picks the FirstCall specialization from the slot's own type. For epoxy_glActiveTexture, Slot is
// a pointer to a `void (*)(GLenum)`; removing one pointer level gives R = void and A = GLenum. The
// value is the address of a function, known when compiling, so the pointers below are set before
// any code of the program runs and no static initializer can find one of them null.
template <auto Slot, SymbolName Name>
constexpr auto firstCall =
    &FirstCall<std::remove_pointer_t<decltype(Slot)>>::template call<Slot, Name>;

}  // namespace

decltype(epoxy_glActiveTexture) epoxy_glActiveTexture =
    firstCall<&epoxy_glActiveTexture, "epoxy_glActiveTexture">;
decltype(epoxy_glAttachShader) epoxy_glAttachShader =
    firstCall<&epoxy_glAttachShader, "epoxy_glAttachShader">;
decltype(epoxy_glBeginQuery) epoxy_glBeginQuery =
    firstCall<&epoxy_glBeginQuery, "epoxy_glBeginQuery">;
decltype(epoxy_glBeginTransformFeedback) epoxy_glBeginTransformFeedback =
    firstCall<&epoxy_glBeginTransformFeedback, "epoxy_glBeginTransformFeedback">;
// Takes effect at the next link of the program, so a call after linking changes nothing until it
// is linked again.
decltype(epoxy_glBindAttribLocation) epoxy_glBindAttribLocation =
    firstCall<&epoxy_glBindAttribLocation, "epoxy_glBindAttribLocation">;
decltype(epoxy_glBindBuffer) epoxy_glBindBuffer =
    firstCall<&epoxy_glBindBuffer, "epoxy_glBindBuffer">;
// Binds the indexed point and the general binding of the same target, so it also changes what a
// following glBufferData writes to.
decltype(epoxy_glBindBufferBase) epoxy_glBindBufferBase =
    firstCall<&epoxy_glBindBufferBase, "epoxy_glBindBufferBase">;
// Offset and size are pointer-sized integers. For uniform buffers the offset has to be a multiple
// of the driver's alignment: with 256, the second block of 80 bytes starts at 256, not at 80.
decltype(epoxy_glBindBufferRange) epoxy_glBindBufferRange =
    firstCall<&epoxy_glBindBufferRange, "epoxy_glBindBufferRange">;
decltype(epoxy_glBindFramebuffer) epoxy_glBindFramebuffer =
    firstCall<&epoxy_glBindFramebuffer, "epoxy_glBindFramebuffer">;
decltype(epoxy_glBindRenderbuffer) epoxy_glBindRenderbuffer =
    firstCall<&epoxy_glBindRenderbuffer, "epoxy_glBindRenderbuffer">;
// Takes the bare unit number, unlike glActiveTexture: unit 3 is 3 here and GL_TEXTURE3 there. Both
// parameters are plain integers, so the compiler accepts either.
decltype(epoxy_glBindSampler) epoxy_glBindSampler =
    firstCall<&epoxy_glBindSampler, "epoxy_glBindSampler">;
decltype(epoxy_glBindTexture) epoxy_glBindTexture =
    firstCall<&epoxy_glBindTexture, "epoxy_glBindTexture">;
decltype(epoxy_glBindTransformFeedback) epoxy_glBindTransformFeedback =
    firstCall<&epoxy_glBindTransformFeedback, "epoxy_glBindTransformFeedback">;
// The vertex array also remembers the element buffer binding, so the order of this call and
// glBindBuffer matters for index data.
decltype(epoxy_glBindVertexArray) epoxy_glBindVertexArray =
    firstCall<&epoxy_glBindVertexArray, "epoxy_glBindVertexArray">;
decltype(epoxy_glBlendColor) epoxy_glBlendColor =
    firstCall<&epoxy_glBlendColor, "epoxy_glBlendColor">;
decltype(epoxy_glBlendEquation) epoxy_glBlendEquation =
    firstCall<&epoxy_glBlendEquation, "epoxy_glBlendEquation">;
decltype(epoxy_glBlendEquationSeparate) epoxy_glBlendEquationSeparate =
    firstCall<&epoxy_glBlendEquationSeparate, "epoxy_glBlendEquationSeparate">;
decltype(epoxy_glBlendFunc) epoxy_glBlendFunc = firstCall<&epoxy_glBlendFunc, "epoxy_glBlendFunc">;
// Same four GLenum parameters for colour and alpha factors, in the order source colour,
// destination colour, source alpha, destination alpha. Swapped ones still compile.
decltype(epoxy_glBlendFuncSeparate) epoxy_glBlendFuncSeparate =
    firstCall<&epoxy_glBlendFuncSeparate, "epoxy_glBlendFuncSeparate">;
decltype(epoxy_glBlitFramebuffer) epoxy_glBlitFramebuffer =
    firstCall<&epoxy_glBlitFramebuffer, "epoxy_glBlitFramebuffer">;
decltype(epoxy_glBufferData) epoxy_glBufferData =
    firstCall<&epoxy_glBufferData, "epoxy_glBufferData">;
decltype(epoxy_glBufferSubData) epoxy_glBufferSubData =
    firstCall<&epoxy_glBufferSubData, "epoxy_glBufferSubData">;
decltype(epoxy_glCheckFramebufferStatus) epoxy_glCheckFramebufferStatus =
    firstCall<&epoxy_glCheckFramebufferStatus, "epoxy_glCheckFramebufferStatus">;
decltype(epoxy_glClear) epoxy_glClear = firstCall<&epoxy_glClear, "epoxy_glClear">;
// Clears depth and stencil in one call, so its values are a float and an int, where the three
// entries after it take a pointer to values.
decltype(epoxy_glClearBufferfi) epoxy_glClearBufferfi =
    firstCall<&epoxy_glClearBufferfi, "epoxy_glClearBufferfi">;
// How much is read through the pointer depends on the buffer: four floats for a colour buffer, one
// for depth.
decltype(epoxy_glClearBufferfv) epoxy_glClearBufferfv =
    firstCall<&epoxy_glClearBufferfv, "epoxy_glClearBufferfv">;
decltype(epoxy_glClearBufferiv) epoxy_glClearBufferiv =
    firstCall<&epoxy_glClearBufferiv, "epoxy_glClearBufferiv">;
decltype(epoxy_glClearBufferuiv) epoxy_glClearBufferuiv =
    firstCall<&epoxy_glClearBufferuiv, "epoxy_glClearBufferuiv">;
decltype(epoxy_glClearColor) epoxy_glClearColor =
    firstCall<&epoxy_glClearColor, "epoxy_glClearColor">;
// The float form, as OpenGL ES has no version taking a double; glDepthRangef further down is the
// same case.
decltype(epoxy_glClearDepthf) epoxy_glClearDepthf =
    firstCall<&epoxy_glClearDepthf, "epoxy_glClearDepthf">;
decltype(epoxy_glClearStencil) epoxy_glClearStencil =
    firstCall<&epoxy_glClearStencil, "epoxy_glClearStencil">;
decltype(epoxy_glClientWaitSync) epoxy_glClientWaitSync =
    firstCall<&epoxy_glClientWaitSync, "epoxy_glClientWaitSync">;
decltype(epoxy_glColorMask) epoxy_glColorMask = firstCall<&epoxy_glColorMask, "epoxy_glColorMask">;
decltype(epoxy_glCompileShader) epoxy_glCompileShader =
    firstCall<&epoxy_glCompileShader, "epoxy_glCompileShader">;
// The image size is in bytes of compressed data. At 8 bytes per block of 4 by 4 pixels, a 256 by
// 256 image has 64 * 64 blocks and needs 32768.
decltype(epoxy_glCompressedTexImage2D) epoxy_glCompressedTexImage2D =
    firstCall<&epoxy_glCompressedTexImage2D, "epoxy_glCompressedTexImage2D">;
decltype(epoxy_glCompressedTexImage3D) epoxy_glCompressedTexImage3D =
    firstCall<&epoxy_glCompressedTexImage3D, "epoxy_glCompressedTexImage3D">;
decltype(epoxy_glCompressedTexSubImage2D) epoxy_glCompressedTexSubImage2D =
    firstCall<&epoxy_glCompressedTexSubImage2D, "epoxy_glCompressedTexSubImage2D">;
decltype(epoxy_glCompressedTexSubImage3D) epoxy_glCompressedTexSubImage3D =
    firstCall<&epoxy_glCompressedTexSubImage3D, "epoxy_glCompressedTexSubImage3D">;
// Two targets come first, then the read offset, the write offset and the size, so source and
// destination can be bound at the same time.
decltype(epoxy_glCopyBufferSubData) epoxy_glCopyBufferSubData =
    firstCall<&epoxy_glCopyBufferSubData, "epoxy_glCopyBufferSubData">;
decltype(epoxy_glCopyTexImage2D) epoxy_glCopyTexImage2D =
    firstCall<&epoxy_glCopyTexImage2D, "epoxy_glCopyTexImage2D">;
decltype(epoxy_glCopyTexSubImage2D) epoxy_glCopyTexSubImage2D =
    firstCall<&epoxy_glCopyTexSubImage2D, "epoxy_glCopyTexSubImage2D">;
decltype(epoxy_glCopyTexSubImage3D) epoxy_glCopyTexSubImage3D =
    firstCall<&epoxy_glCopyTexSubImage3D, "epoxy_glCopyTexSubImage3D">;
// The parameter pack A is empty here, and `call` becomes a function without parameters that
// returns a GLuint. A result of 0 means failure and reaches the caller as it is.
decltype(epoxy_glCreateProgram) epoxy_glCreateProgram =
    firstCall<&epoxy_glCreateProgram, "epoxy_glCreateProgram">;
decltype(epoxy_glCreateShader) epoxy_glCreateShader =
    firstCall<&epoxy_glCreateShader, "epoxy_glCreateShader">;
decltype(epoxy_glCullFace) epoxy_glCullFace = firstCall<&epoxy_glCullFace, "epoxy_glCullFace">;
// Takes a count and an array of names, as do the delete calls for framebuffers, queries,
// renderbuffers, samplers, textures, transform feedbacks and vertex arrays. Programs, shaders and
// sync objects are deleted one by one.
decltype(epoxy_glDeleteBuffers) epoxy_glDeleteBuffers =
    firstCall<&epoxy_glDeleteBuffers, "epoxy_glDeleteBuffers">;
decltype(epoxy_glDeleteFramebuffers) epoxy_glDeleteFramebuffers =
    firstCall<&epoxy_glDeleteFramebuffers, "epoxy_glDeleteFramebuffers">;
decltype(epoxy_glDeleteProgram) epoxy_glDeleteProgram =
    firstCall<&epoxy_glDeleteProgram, "epoxy_glDeleteProgram">;
decltype(epoxy_glDeleteQueries) epoxy_glDeleteQueries =
    firstCall<&epoxy_glDeleteQueries, "epoxy_glDeleteQueries">;
decltype(epoxy_glDeleteRenderbuffers) epoxy_glDeleteRenderbuffers =
    firstCall<&epoxy_glDeleteRenderbuffers, "epoxy_glDeleteRenderbuffers">;
decltype(epoxy_glDeleteSamplers) epoxy_glDeleteSamplers =
    firstCall<&epoxy_glDeleteSamplers, "epoxy_glDeleteSamplers">;
decltype(epoxy_glDeleteShader) epoxy_glDeleteShader =
    firstCall<&epoxy_glDeleteShader, "epoxy_glDeleteShader">;
// GLsync is a pointer type, not an integer name like the other objects, and is forwarded by value
// like any argument.
decltype(epoxy_glDeleteSync) epoxy_glDeleteSync =
    firstCall<&epoxy_glDeleteSync, "epoxy_glDeleteSync">;
decltype(epoxy_glDeleteTextures) epoxy_glDeleteTextures =
    firstCall<&epoxy_glDeleteTextures, "epoxy_glDeleteTextures">;
decltype(epoxy_glDeleteTransformFeedbacks) epoxy_glDeleteTransformFeedbacks =
    firstCall<&epoxy_glDeleteTransformFeedbacks, "epoxy_glDeleteTransformFeedbacks">;
decltype(epoxy_glDeleteVertexArrays) epoxy_glDeleteVertexArrays =
    firstCall<&epoxy_glDeleteVertexArrays, "epoxy_glDeleteVertexArrays">;
decltype(epoxy_glDepthFunc) epoxy_glDepthFunc = firstCall<&epoxy_glDepthFunc, "epoxy_glDepthFunc">;
// Also governs glClear: with depth writes off, clearing the depth buffer has no effect.
decltype(epoxy_glDepthMask) epoxy_glDepthMask = firstCall<&epoxy_glDepthMask, "epoxy_glDepthMask">;
decltype(epoxy_glDepthRangef) epoxy_glDepthRangef =
    firstCall<&epoxy_glDepthRangef, "epoxy_glDepthRangef">;
decltype(epoxy_glDetachShader) epoxy_glDetachShader =
    firstCall<&epoxy_glDetachShader, "epoxy_glDetachShader">;
decltype(epoxy_glDisable) epoxy_glDisable = firstCall<&epoxy_glDisable, "epoxy_glDisable">;
decltype(epoxy_glDisableVertexAttribArray) epoxy_glDisableVertexAttribArray =
    firstCall<&epoxy_glDisableVertexAttribArray, "epoxy_glDisableVertexAttribArray">;
decltype(epoxy_glDrawArrays) epoxy_glDrawArrays =
    firstCall<&epoxy_glDrawArrays, "epoxy_glDrawArrays">;
// The added last argument is the number of instances; attributes advance per instance only where
// glVertexAttribDivisor has set it.
decltype(epoxy_glDrawArraysInstanced) epoxy_glDrawArraysInstanced =
    firstCall<&epoxy_glDrawArraysInstanced, "epoxy_glDrawArraysInstanced">;
decltype(epoxy_glDrawBuffers) epoxy_glDrawBuffers =
    firstCall<&epoxy_glDrawBuffers, "epoxy_glDrawBuffers">;
decltype(epoxy_glDrawElements) epoxy_glDrawElements =
    firstCall<&epoxy_glDrawElements, "epoxy_glDrawElements">;
decltype(epoxy_glDrawElementsInstanced) epoxy_glDrawElementsInstanced =
    firstCall<&epoxy_glDrawElementsInstanced, "epoxy_glDrawElementsInstanced">;
// The start and end values promise which vertices the indices use, both ends included: indices 0
// to 99 are given as 0 and 99.
decltype(epoxy_glDrawRangeElements) epoxy_glDrawRangeElements =
    firstCall<&epoxy_glDrawRangeElements, "epoxy_glDrawRangeElements">;
decltype(epoxy_glEnable) epoxy_glEnable = firstCall<&epoxy_glEnable, "epoxy_glEnable">;
decltype(epoxy_glEnableVertexAttribArray) epoxy_glEnableVertexAttribArray =
    firstCall<&epoxy_glEnableVertexAttribArray, "epoxy_glEnableVertexAttribArray">;
decltype(epoxy_glEndQuery) epoxy_glEndQuery = firstCall<&epoxy_glEndQuery, "epoxy_glEndQuery">;
decltype(epoxy_glEndTransformFeedback) epoxy_glEndTransformFeedback =
    firstCall<&epoxy_glEndTransformFeedback, "epoxy_glEndTransformFeedback">;
// R is GLsync here, so the value branch returns the new sync object; whoever receives it has to
// delete it with glDeleteSync.
decltype(epoxy_glFenceSync) epoxy_glFenceSync = firstCall<&epoxy_glFenceSync, "epoxy_glFenceSync">;
// No parameters and no result: A is empty and R is void. The same holds for glFlush on the next
// line.
decltype(epoxy_glFinish) epoxy_glFinish = firstCall<&epoxy_glFinish, "epoxy_glFinish">;
decltype(epoxy_glFlush) epoxy_glFlush = firstCall<&epoxy_glFlush, "epoxy_glFlush">;
// The offset counts from the start of the mapped range, not of the buffer. With bytes from 256 on
// mapped, a change at byte 320 is flushed at offset 64.
decltype(epoxy_glFlushMappedBufferRange) epoxy_glFlushMappedBufferRange =
    firstCall<&epoxy_glFlushMappedBufferRange, "epoxy_glFlushMappedBufferRange">;
decltype(epoxy_glFramebufferRenderbuffer) epoxy_glFramebufferRenderbuffer =
    firstCall<&epoxy_glFramebufferRenderbuffer, "epoxy_glFramebufferRenderbuffer">;
decltype(epoxy_glFramebufferTexture2D) epoxy_glFramebufferTexture2D =
    firstCall<&epoxy_glFramebufferTexture2D, "epoxy_glFramebufferTexture2D">;
// Takes the layer as a number of its own, for array and 3D textures, where glFramebufferTexture2D
// names a 2D image or cube face by target.
decltype(epoxy_glFramebufferTextureLayer) epoxy_glFramebufferTextureLayer =
    firstCall<&epoxy_glFramebufferTextureLayer, "epoxy_glFramebufferTextureLayer">;
decltype(epoxy_glFrontFace) epoxy_glFrontFace = firstCall<&epoxy_glFrontFace, "epoxy_glFrontFace">;
decltype(epoxy_glGenBuffers) epoxy_glGenBuffers =
    firstCall<&epoxy_glGenBuffers, "epoxy_glGenBuffers">;
decltype(epoxy_glGenFramebuffers) epoxy_glGenFramebuffers =
    firstCall<&epoxy_glGenFramebuffers, "epoxy_glGenFramebuffers">;
decltype(epoxy_glGenQueries) epoxy_glGenQueries =
    firstCall<&epoxy_glGenQueries, "epoxy_glGenQueries">;
decltype(epoxy_glGenRenderbuffers) epoxy_glGenRenderbuffers =
    firstCall<&epoxy_glGenRenderbuffers, "epoxy_glGenRenderbuffers">;
decltype(epoxy_glGenSamplers) epoxy_glGenSamplers =
    firstCall<&epoxy_glGenSamplers, "epoxy_glGenSamplers">;
decltype(epoxy_glGenTextures) epoxy_glGenTextures =
    firstCall<&epoxy_glGenTextures, "epoxy_glGenTextures">;
decltype(epoxy_glGenTransformFeedbacks) epoxy_glGenTransformFeedbacks =
    firstCall<&epoxy_glGenTransformFeedbacks, "epoxy_glGenTransformFeedbacks">;
decltype(epoxy_glGenVertexArrays) epoxy_glGenVertexArrays =
    firstCall<&epoxy_glGenVertexArrays, "epoxy_glGenVertexArrays">;
// The list follows character codes, in which capitals come before small letters, so this one
// stands after glGenVertexArrays. Keeping the order makes a gap easy to spot.
decltype(epoxy_glGenerateMipmap) epoxy_glGenerateMipmap =
    firstCall<&epoxy_glGenerateMipmap, "epoxy_glGenerateMipmap">;
// The buffer size counts the closing zero, so an 8-character name needs room for 9. The size and
// type results come back through pointers as well.
decltype(epoxy_glGetActiveAttrib) epoxy_glGetActiveAttrib =
    firstCall<&epoxy_glGetActiveAttrib, "epoxy_glGetActiveAttrib">;
decltype(epoxy_glGetActiveUniform) epoxy_glGetActiveUniform =
    firstCall<&epoxy_glGetActiveUniform, "epoxy_glGetActiveUniform">;
decltype(epoxy_glGetActiveUniformBlockName) epoxy_glGetActiveUniformBlockName =
    firstCall<&epoxy_glGetActiveUniformBlockName, "epoxy_glGetActiveUniformBlockName">;
decltype(epoxy_glGetActiveUniformBlockiv) epoxy_glGetActiveUniformBlockiv =
    firstCall<&epoxy_glGetActiveUniformBlockiv, "epoxy_glGetActiveUniformBlockiv">;
decltype(epoxy_glGetActiveUniformsiv) epoxy_glGetActiveUniformsiv =
    firstCall<&epoxy_glGetActiveUniformsiv, "epoxy_glGetActiveUniformsiv">;
decltype(epoxy_glGetAttachedShaders) epoxy_glGetAttachedShaders =
    firstCall<&epoxy_glGetAttachedShaders, "epoxy_glGetAttachedShaders">;
// Returns a signed GLint, since -1 stands for an attribute the linked program doesn't use. R keeps
// the sign.
decltype(epoxy_glGetAttribLocation) epoxy_glGetAttribLocation =
    firstCall<&epoxy_glGetAttribLocation, "epoxy_glGetAttribLocation">;
decltype(epoxy_glGetBooleanv) epoxy_glGetBooleanv =
    firstCall<&epoxy_glGetBooleanv, "epoxy_glGetBooleanv">;
decltype(epoxy_glGetBufferParameteri64v) epoxy_glGetBufferParameteri64v =
    firstCall<&epoxy_glGetBufferParameteri64v, "epoxy_glGetBufferParameteri64v">;
decltype(epoxy_glGetBufferParameteriv) epoxy_glGetBufferParameteriv =
    firstCall<&epoxy_glGetBufferParameteriv, "epoxy_glGetBufferParameteriv">;
decltype(epoxy_glGetBufferPointerv) epoxy_glGetBufferPointerv =
    firstCall<&epoxy_glGetBufferPointerv, "epoxy_glGetBufferPointerv">;
decltype(epoxy_glGetError) epoxy_glGetError = firstCall<&epoxy_glGetError, "epoxy_glGetError">;
decltype(epoxy_glGetFloatv) epoxy_glGetFloatv = firstCall<&epoxy_glGetFloatv, "epoxy_glGetFloatv">;
decltype(epoxy_glGetFragDataLocation) epoxy_glGetFragDataLocation =
    firstCall<&epoxy_glGetFragDataLocation, "epoxy_glGetFragDataLocation">;
// The name has to be one complete literal even where the line gets too long, which is why this
// entry takes three lines.
decltype(epoxy_glGetFramebufferAttachmentParameteriv) epoxy_glGetFramebufferAttachmentParameteriv =
    firstCall<&epoxy_glGetFramebufferAttachmentParameteriv,
              "epoxy_glGetFramebufferAttachmentParameteriv">;
// The i_v ending is the indexed form, with an index before the output pointer; the entry after it
// has no index. The names differ by two characters, and so does the string.
decltype(epoxy_glGetInteger64i_v) epoxy_glGetInteger64i_v =
    firstCall<&epoxy_glGetInteger64i_v, "epoxy_glGetInteger64i_v">;
decltype(epoxy_glGetInteger64v) epoxy_glGetInteger64v =
    firstCall<&epoxy_glGetInteger64v, "epoxy_glGetInteger64v">;
decltype(epoxy_glGetIntegeri_v) epoxy_glGetIntegeri_v =
    firstCall<&epoxy_glGetIntegeri_v, "epoxy_glGetIntegeri_v">;
// The number of ints written depends on what is asked: GL_VIEWPORT fills four, so the caller's
// array has to be large enough.
decltype(epoxy_glGetIntegerv) epoxy_glGetIntegerv =
    firstCall<&epoxy_glGetIntegerv, "epoxy_glGetIntegerv">;
decltype(epoxy_glGetInternalformativ) epoxy_glGetInternalformativ =
    firstCall<&epoxy_glGetInternalformativ, "epoxy_glGetInternalformativ">;
decltype(epoxy_glGetProgramBinary) epoxy_glGetProgramBinary =
    firstCall<&epoxy_glGetProgramBinary, "epoxy_glGetProgramBinary">;
decltype(epoxy_glGetProgramInfoLog) epoxy_glGetProgramInfoLog =
    firstCall<&epoxy_glGetProgramInfoLog, "epoxy_glGetProgramInfoLog">;
decltype(epoxy_glGetProgramiv) epoxy_glGetProgramiv =
    firstCall<&epoxy_glGetProgramiv, "epoxy_glGetProgramiv">;
// Asking for the result itself waits until the GPU has it; asking for its availability first
// avoids the wait.
decltype(epoxy_glGetQueryObjectuiv) epoxy_glGetQueryObjectuiv =
    firstCall<&epoxy_glGetQueryObjectuiv, "epoxy_glGetQueryObjectuiv">;
decltype(epoxy_glGetQueryiv) epoxy_glGetQueryiv =
    firstCall<&epoxy_glGetQueryiv, "epoxy_glGetQueryiv">;
decltype(epoxy_glGetRenderbufferParameteriv) epoxy_glGetRenderbufferParameteriv =
    firstCall<&epoxy_glGetRenderbufferParameteriv, "epoxy_glGetRenderbufferParameteriv">;
decltype(epoxy_glGetSamplerParameterfv) epoxy_glGetSamplerParameterfv =
    firstCall<&epoxy_glGetSamplerParameterfv, "epoxy_glGetSamplerParameterfv">;
decltype(epoxy_glGetSamplerParameteriv) epoxy_glGetSamplerParameteriv =
    firstCall<&epoxy_glGetSamplerParameteriv, "epoxy_glGetSamplerParameteriv">;
decltype(epoxy_glGetShaderInfoLog) epoxy_glGetShaderInfoLog =
    firstCall<&epoxy_glGetShaderInfoLog, "epoxy_glGetShaderInfoLog">;
decltype(epoxy_glGetShaderPrecisionFormat) epoxy_glGetShaderPrecisionFormat =
    firstCall<&epoxy_glGetShaderPrecisionFormat, "epoxy_glGetShaderPrecisionFormat">;
decltype(epoxy_glGetShaderSource) epoxy_glGetShaderSource =
    firstCall<&epoxy_glGetShaderSource, "epoxy_glGetShaderSource">;
decltype(epoxy_glGetShaderiv) epoxy_glGetShaderiv =
    firstCall<&epoxy_glGetShaderiv, "epoxy_glGetShaderiv">;
decltype(epoxy_glGetString) epoxy_glGetString = firstCall<&epoxy_glGetString, "epoxy_glGetString">;
decltype(epoxy_glGetStringi) epoxy_glGetStringi =
    firstCall<&epoxy_glGetStringi, "epoxy_glGetStringi">;
decltype(epoxy_glGetSynciv) epoxy_glGetSynciv = firstCall<&epoxy_glGetSynciv, "epoxy_glGetSynciv">;
decltype(epoxy_glGetTexParameterfv) epoxy_glGetTexParameterfv =
    firstCall<&epoxy_glGetTexParameterfv, "epoxy_glGetTexParameterfv">;
decltype(epoxy_glGetTexParameteriv) epoxy_glGetTexParameteriv =
    firstCall<&epoxy_glGetTexParameteriv, "epoxy_glGetTexParameteriv">;
decltype(epoxy_glGetTransformFeedbackVarying) epoxy_glGetTransformFeedbackVarying =
    firstCall<&epoxy_glGetTransformFeedbackVarying, "epoxy_glGetTransformFeedbackVarying">;
// The result is unsigned, and a missing block gives GL_INVALID_INDEX, not the -1 that the location
// queries return.
decltype(epoxy_glGetUniformBlockIndex) epoxy_glGetUniformBlockIndex =
    firstCall<&epoxy_glGetUniformBlockIndex, "epoxy_glGetUniformBlockIndex">;
decltype(epoxy_glGetUniformIndices) epoxy_glGetUniformIndices =
    firstCall<&epoxy_glGetUniformIndices, "epoxy_glGetUniformIndices">;
// A result of -1 is harmless in the glUniform calls, which ignore that location without raising an
// error.
decltype(epoxy_glGetUniformLocation) epoxy_glGetUniformLocation =
    firstCall<&epoxy_glGetUniformLocation, "epoxy_glGetUniformLocation">;
decltype(epoxy_glGetUniformfv) epoxy_glGetUniformfv =
    firstCall<&epoxy_glGetUniformfv, "epoxy_glGetUniformfv">;
decltype(epoxy_glGetUniformiv) epoxy_glGetUniformiv =
    firstCall<&epoxy_glGetUniformiv, "epoxy_glGetUniformiv">;
decltype(epoxy_glGetUniformuiv) epoxy_glGetUniformuiv =
    firstCall<&epoxy_glGetUniformuiv, "epoxy_glGetUniformuiv">;
decltype(epoxy_glGetVertexAttribIiv) epoxy_glGetVertexAttribIiv =
    firstCall<&epoxy_glGetVertexAttribIiv, "epoxy_glGetVertexAttribIiv">;
decltype(epoxy_glGetVertexAttribIuiv) epoxy_glGetVertexAttribIuiv =
    firstCall<&epoxy_glGetVertexAttribIuiv, "epoxy_glGetVertexAttribIuiv">;
decltype(epoxy_glGetVertexAttribPointerv) epoxy_glGetVertexAttribPointerv =
    firstCall<&epoxy_glGetVertexAttribPointerv, "epoxy_glGetVertexAttribPointerv">;
decltype(epoxy_glGetVertexAttribfv) epoxy_glGetVertexAttribfv =
    firstCall<&epoxy_glGetVertexAttribfv, "epoxy_glGetVertexAttribfv">;
decltype(epoxy_glGetVertexAttribiv) epoxy_glGetVertexAttribiv =
    firstCall<&epoxy_glGetVertexAttribiv, "epoxy_glGetVertexAttribiv">;
decltype(epoxy_glHint) epoxy_glHint = firstCall<&epoxy_glHint, "epoxy_glHint">;
decltype(epoxy_glInvalidateFramebuffer) epoxy_glInvalidateFramebuffer =
    firstCall<&epoxy_glInvalidateFramebuffer, "epoxy_glInvalidateFramebuffer">;
// Adds a rectangle as x, y, width and height to the list of attachments, unlike glBlitFramebuffer
// with its corners.
decltype(epoxy_glInvalidateSubFramebuffer) epoxy_glInvalidateSubFramebuffer =
    firstCall<&epoxy_glInvalidateSubFramebuffer, "epoxy_glInvalidateSubFramebuffer">;
// The Is queries return GLboolean, an unsigned char, and so take the value branch. A name that was
// generated but not yet bound gives false.
decltype(epoxy_glIsBuffer) epoxy_glIsBuffer = firstCall<&epoxy_glIsBuffer, "epoxy_glIsBuffer">;
decltype(epoxy_glIsEnabled) epoxy_glIsEnabled = firstCall<&epoxy_glIsEnabled, "epoxy_glIsEnabled">;
decltype(epoxy_glIsFramebuffer) epoxy_glIsFramebuffer =
    firstCall<&epoxy_glIsFramebuffer, "epoxy_glIsFramebuffer">;
decltype(epoxy_glIsProgram) epoxy_glIsProgram = firstCall<&epoxy_glIsProgram, "epoxy_glIsProgram">;
decltype(epoxy_glIsQuery) epoxy_glIsQuery = firstCall<&epoxy_glIsQuery, "epoxy_glIsQuery">;
decltype(epoxy_glIsRenderbuffer) epoxy_glIsRenderbuffer =
    firstCall<&epoxy_glIsRenderbuffer, "epoxy_glIsRenderbuffer">;
decltype(epoxy_glIsSampler) epoxy_glIsSampler = firstCall<&epoxy_glIsSampler, "epoxy_glIsSampler">;
decltype(epoxy_glIsShader) epoxy_glIsShader = firstCall<&epoxy_glIsShader, "epoxy_glIsShader">;
decltype(epoxy_glIsSync) epoxy_glIsSync = firstCall<&epoxy_glIsSync, "epoxy_glIsSync">;
decltype(epoxy_glIsTexture) epoxy_glIsTexture = firstCall<&epoxy_glIsTexture, "epoxy_glIsTexture">;
decltype(epoxy_glIsTransformFeedback) epoxy_glIsTransformFeedback =
    firstCall<&epoxy_glIsTransformFeedback, "epoxy_glIsTransformFeedback">;
decltype(epoxy_glIsVertexArray) epoxy_glIsVertexArray =
    firstCall<&epoxy_glIsVertexArray, "epoxy_glIsVertexArray">;
decltype(epoxy_glLineWidth) epoxy_glLineWidth = firstCall<&epoxy_glLineWidth, "epoxy_glLineWidth">;
// Has no result of its own; whether the link worked is asked with glGetProgramiv, and the reasons
// are in glGetProgramInfoLog.
decltype(epoxy_glLinkProgram) epoxy_glLinkProgram =
    firstCall<&epoxy_glLinkProgram, "epoxy_glLinkProgram">;
// R is void*, which is a pointer and not void, so is_void_v is false and the address is returned
// through the value branch. Null, for a failed mapping, passes through too.
decltype(epoxy_glMapBufferRange) epoxy_glMapBufferRange =
    firstCall<&epoxy_glMapBufferRange, "epoxy_glMapBufferRange">;
decltype(epoxy_glPauseTransformFeedback) epoxy_glPauseTransformFeedback =
    firstCall<&epoxy_glPauseTransformFeedback, "epoxy_glPauseTransformFeedback">;
// Row alignment is 4 bytes unless set here. A row of three RGB pixels has 9 bytes and is taken as
// 12, so tightly packed data needs an alignment of 1.
decltype(epoxy_glPixelStorei) epoxy_glPixelStorei =
    firstCall<&epoxy_glPixelStorei, "epoxy_glPixelStorei">;
decltype(epoxy_glPolygonOffset) epoxy_glPolygonOffset =
    firstCall<&epoxy_glPolygonOffset, "epoxy_glPolygonOffset">;
decltype(epoxy_glProgramBinary) epoxy_glProgramBinary =
    firstCall<&epoxy_glProgramBinary, "epoxy_glProgramBinary">;
decltype(epoxy_glProgramParameteri) epoxy_glProgramParameteri =
    firstCall<&epoxy_glProgramParameteri, "epoxy_glProgramParameteri">;
decltype(epoxy_glReadBuffer) epoxy_glReadBuffer =
    firstCall<&epoxy_glReadBuffer, "epoxy_glReadBuffer">;
decltype(epoxy_glReadPixels) epoxy_glReadPixels =
    firstCall<&epoxy_glReadPixels, "epoxy_glReadPixels">;
decltype(epoxy_glReleaseShaderCompiler) epoxy_glReleaseShaderCompiler =
    firstCall<&epoxy_glReleaseShaderCompiler, "epoxy_glReleaseShaderCompiler">;
decltype(epoxy_glRenderbufferStorage) epoxy_glRenderbufferStorage =
    firstCall<&epoxy_glRenderbufferStorage, "epoxy_glRenderbufferStorage">;
// Same as glRenderbufferStorage with the sample count put in second place, before the format.
decltype(epoxy_glRenderbufferStorageMultisample) epoxy_glRenderbufferStorageMultisample =
    firstCall<&epoxy_glRenderbufferStorageMultisample, "epoxy_glRenderbufferStorageMultisample">;
decltype(epoxy_glResumeTransformFeedback) epoxy_glResumeTransformFeedback =
    firstCall<&epoxy_glResumeTransformFeedback, "epoxy_glResumeTransformFeedback">;
decltype(epoxy_glSampleCoverage) epoxy_glSampleCoverage =
    firstCall<&epoxy_glSampleCoverage, "epoxy_glSampleCoverage">;
// Samplers are changed by name and need no binding first, whereas glTexParameterf acts on the
// texture bound to its target.
decltype(epoxy_glSamplerParameterf) epoxy_glSamplerParameterf =
    firstCall<&epoxy_glSamplerParameterf, "epoxy_glSamplerParameterf">;
decltype(epoxy_glSamplerParameterfv) epoxy_glSamplerParameterfv =
    firstCall<&epoxy_glSamplerParameterfv, "epoxy_glSamplerParameterfv">;
decltype(epoxy_glSamplerParameteri) epoxy_glSamplerParameteri =
    firstCall<&epoxy_glSamplerParameteri, "epoxy_glSamplerParameteri">;
decltype(epoxy_glSamplerParameteriv) epoxy_glSamplerParameteriv =
    firstCall<&epoxy_glSamplerParameteriv, "epoxy_glSamplerParameteriv">;
// The rectangle is measured from the lower left corner, so a box given from the top needs height -
// y - h. In a window 720 high, a box 100 high at 20 from the top starts at 600.
decltype(epoxy_glScissor) epoxy_glScissor = firstCall<&epoxy_glScissor, "epoxy_glScissor">;
decltype(epoxy_glShaderBinary) epoxy_glShaderBinary =
    firstCall<&epoxy_glShaderBinary, "epoxy_glShaderBinary">;
// Takes arrays of strings and of lengths; a null length array means that every string ends with a
// zero. GL copies the text, so the caller may free it after the call.
decltype(epoxy_glShaderSource) epoxy_glShaderSource =
    firstCall<&epoxy_glShaderSource, "epoxy_glShaderSource">;
decltype(epoxy_glStencilFunc) epoxy_glStencilFunc =
    firstCall<&epoxy_glStencilFunc, "epoxy_glStencilFunc">;
decltype(epoxy_glStencilFuncSeparate) epoxy_glStencilFuncSeparate =
    firstCall<&epoxy_glStencilFuncSeparate, "epoxy_glStencilFuncSeparate">;
decltype(epoxy_glStencilMask) epoxy_glStencilMask =
    firstCall<&epoxy_glStencilMask, "epoxy_glStencilMask">;
decltype(epoxy_glStencilMaskSeparate) epoxy_glStencilMaskSeparate =
    firstCall<&epoxy_glStencilMaskSeparate, "epoxy_glStencilMaskSeparate">;
decltype(epoxy_glStencilOp) epoxy_glStencilOp = firstCall<&epoxy_glStencilOp, "epoxy_glStencilOp">;
decltype(epoxy_glStencilOpSeparate) epoxy_glStencilOpSeparate =
    firstCall<&epoxy_glStencilOpSeparate, "epoxy_glStencilOpSeparate">;
// Nine arguments here and ten in glTexImage3D, which adds the depth. A null pixel pointer reserves
// the image without filling it.
decltype(epoxy_glTexImage2D) epoxy_glTexImage2D =
    firstCall<&epoxy_glTexImage2D, "epoxy_glTexImage2D">;
decltype(epoxy_glTexImage3D) epoxy_glTexImage3D =
    firstCall<&epoxy_glTexImage3D, "epoxy_glTexImage3D">;
decltype(epoxy_glTexParameterf) epoxy_glTexParameterf =
    firstCall<&epoxy_glTexParameterf, "epoxy_glTexParameterf">;
decltype(epoxy_glTexParameterfv) epoxy_glTexParameterfv =
    firstCall<&epoxy_glTexParameterfv, "epoxy_glTexParameterfv">;
decltype(epoxy_glTexParameteri) epoxy_glTexParameteri =
    firstCall<&epoxy_glTexParameteri, "epoxy_glTexParameteri">;
decltype(epoxy_glTexParameteriv) epoxy_glTexParameteriv =
    firstCall<&epoxy_glTexParameteriv, "epoxy_glTexParameteriv">;
// Fixes size, format and number of levels for good; pixels then arrive through glTexSubImage2D. A
// full chain for 256 by 128 has 9 levels, from 256 down to 1.
decltype(epoxy_glTexStorage2D) epoxy_glTexStorage2D =
    firstCall<&epoxy_glTexStorage2D, "epoxy_glTexStorage2D">;
decltype(epoxy_glTexStorage3D) epoxy_glTexStorage3D =
    firstCall<&epoxy_glTexStorage3D, "epoxy_glTexStorage3D">;
decltype(epoxy_glTexSubImage2D) epoxy_glTexSubImage2D =
    firstCall<&epoxy_glTexSubImage2D, "epoxy_glTexSubImage2D">;
decltype(epoxy_glTexSubImage3D) epoxy_glTexSubImage3D =
    firstCall<&epoxy_glTexSubImage3D, "epoxy_glTexSubImage3D">;
// The names are taken up by the next link, so this has to come before glLinkProgram.
decltype(epoxy_glTransformFeedbackVaryings) epoxy_glTransformFeedbackVaryings =
    firstCall<&epoxy_glTransformFeedbackVaryings, "epoxy_glTransformFeedbackVaryings">;
// The glUniform calls act on the program in use, so glUseProgram has to come first.
decltype(epoxy_glUniform1f) epoxy_glUniform1f = firstCall<&epoxy_glUniform1f, "epoxy_glUniform1f">;
decltype(epoxy_glUniform1fv) epoxy_glUniform1fv =
    firstCall<&epoxy_glUniform1fv, "epoxy_glUniform1fv">;
// This is also how a sampler uniform gets its texture unit: the value is the unit number, 0 for
// GL_TEXTURE0.
decltype(epoxy_glUniform1i) epoxy_glUniform1i = firstCall<&epoxy_glUniform1i, "epoxy_glUniform1i">;
decltype(epoxy_glUniform1iv) epoxy_glUniform1iv =
    firstCall<&epoxy_glUniform1iv, "epoxy_glUniform1iv">;
decltype(epoxy_glUniform1ui) epoxy_glUniform1ui =
    firstCall<&epoxy_glUniform1ui, "epoxy_glUniform1ui">;
decltype(epoxy_glUniform1uiv) epoxy_glUniform1uiv =
    firstCall<&epoxy_glUniform1uiv, "epoxy_glUniform1uiv">;
decltype(epoxy_glUniform2f) epoxy_glUniform2f = firstCall<&epoxy_glUniform2f, "epoxy_glUniform2f">;
decltype(epoxy_glUniform2fv) epoxy_glUniform2fv =
    firstCall<&epoxy_glUniform2fv, "epoxy_glUniform2fv">;
decltype(epoxy_glUniform2i) epoxy_glUniform2i = firstCall<&epoxy_glUniform2i, "epoxy_glUniform2i">;
decltype(epoxy_glUniform2iv) epoxy_glUniform2iv =
    firstCall<&epoxy_glUniform2iv, "epoxy_glUniform2iv">;
decltype(epoxy_glUniform2ui) epoxy_glUniform2ui =
    firstCall<&epoxy_glUniform2ui, "epoxy_glUniform2ui">;
decltype(epoxy_glUniform2uiv) epoxy_glUniform2uiv =
    firstCall<&epoxy_glUniform2uiv, "epoxy_glUniform2uiv">;
decltype(epoxy_glUniform3f) epoxy_glUniform3f = firstCall<&epoxy_glUniform3f, "epoxy_glUniform3f">;
decltype(epoxy_glUniform3fv) epoxy_glUniform3fv =
    firstCall<&epoxy_glUniform3fv, "epoxy_glUniform3fv">;
decltype(epoxy_glUniform3i) epoxy_glUniform3i = firstCall<&epoxy_glUniform3i, "epoxy_glUniform3i">;
decltype(epoxy_glUniform3iv) epoxy_glUniform3iv =
    firstCall<&epoxy_glUniform3iv, "epoxy_glUniform3iv">;
decltype(epoxy_glUniform3ui) epoxy_glUniform3ui =
    firstCall<&epoxy_glUniform3ui, "epoxy_glUniform3ui">;
decltype(epoxy_glUniform3uiv) epoxy_glUniform3uiv =
    firstCall<&epoxy_glUniform3uiv, "epoxy_glUniform3uiv">;
decltype(epoxy_glUniform4f) epoxy_glUniform4f = firstCall<&epoxy_glUniform4f, "epoxy_glUniform4f">;
// The count is in vectors, not floats: a count of 2 reads 8 floats here and 2 in glUniform1fv.
decltype(epoxy_glUniform4fv) epoxy_glUniform4fv =
    firstCall<&epoxy_glUniform4fv, "epoxy_glUniform4fv">;
decltype(epoxy_glUniform4i) epoxy_glUniform4i = firstCall<&epoxy_glUniform4i, "epoxy_glUniform4i">;
decltype(epoxy_glUniform4iv) epoxy_glUniform4iv =
    firstCall<&epoxy_glUniform4iv, "epoxy_glUniform4iv">;
decltype(epoxy_glUniform4ui) epoxy_glUniform4ui =
    firstCall<&epoxy_glUniform4ui, "epoxy_glUniform4ui">;
decltype(epoxy_glUniform4uiv) epoxy_glUniform4uiv =
    firstCall<&epoxy_glUniform4uiv, "epoxy_glUniform4uiv">;
decltype(epoxy_glUniformBlockBinding) epoxy_glUniformBlockBinding =
    firstCall<&epoxy_glUniformBlockBinding, "epoxy_glUniformBlockBinding">;
// The nine matrix entries share one signature, so the compiler can't notice if one is used in
// place of another, and neither can a mistyped string be noticed here.
decltype(epoxy_glUniformMatrix2fv) epoxy_glUniformMatrix2fv =
    firstCall<&epoxy_glUniformMatrix2fv, "epoxy_glUniformMatrix2fv">;
// The first digit is the number of columns, the second the rows: 2x3 and 3x2 both read six floats,
// but group them differently.
decltype(epoxy_glUniformMatrix2x3fv) epoxy_glUniformMatrix2x3fv =
    firstCall<&epoxy_glUniformMatrix2x3fv, "epoxy_glUniformMatrix2x3fv">;
decltype(epoxy_glUniformMatrix2x4fv) epoxy_glUniformMatrix2x4fv =
    firstCall<&epoxy_glUniformMatrix2x4fv, "epoxy_glUniformMatrix2x4fv">;
decltype(epoxy_glUniformMatrix3fv) epoxy_glUniformMatrix3fv =
    firstCall<&epoxy_glUniformMatrix3fv, "epoxy_glUniformMatrix3fv">;
decltype(epoxy_glUniformMatrix3x2fv) epoxy_glUniformMatrix3x2fv =
    firstCall<&epoxy_glUniformMatrix3x2fv, "epoxy_glUniformMatrix3x2fv">;
decltype(epoxy_glUniformMatrix3x4fv) epoxy_glUniformMatrix3x4fv =
    firstCall<&epoxy_glUniformMatrix3x4fv, "epoxy_glUniformMatrix3x4fv">;
decltype(epoxy_glUniformMatrix4fv) epoxy_glUniformMatrix4fv =
    firstCall<&epoxy_glUniformMatrix4fv, "epoxy_glUniformMatrix4fv">;
decltype(epoxy_glUniformMatrix4x2fv) epoxy_glUniformMatrix4x2fv =
    firstCall<&epoxy_glUniformMatrix4x2fv, "epoxy_glUniformMatrix4x2fv">;
decltype(epoxy_glUniformMatrix4x3fv) epoxy_glUniformMatrix4x3fv =
    firstCall<&epoxy_glUniformMatrix4x3fv, "epoxy_glUniformMatrix4x3fv">;
// Returns GLboolean. False means that the contents were lost while mapped and have to be written
// again, so the value branch must keep it.
decltype(epoxy_glUnmapBuffer) epoxy_glUnmapBuffer =
    firstCall<&epoxy_glUnmapBuffer, "epoxy_glUnmapBuffer">;
decltype(epoxy_glUseProgram) epoxy_glUseProgram =
    firstCall<&epoxy_glUseProgram, "epoxy_glUseProgram">;
decltype(epoxy_glValidateProgram) epoxy_glValidateProgram =
    firstCall<&epoxy_glValidateProgram, "epoxy_glValidateProgram">;
decltype(epoxy_glVertexAttrib1f) epoxy_glVertexAttrib1f =
    firstCall<&epoxy_glVertexAttrib1f, "epoxy_glVertexAttrib1f">;
decltype(epoxy_glVertexAttrib1fv) epoxy_glVertexAttrib1fv =
    firstCall<&epoxy_glVertexAttrib1fv, "epoxy_glVertexAttrib1fv">;
decltype(epoxy_glVertexAttrib2f) epoxy_glVertexAttrib2f =
    firstCall<&epoxy_glVertexAttrib2f, "epoxy_glVertexAttrib2f">;
decltype(epoxy_glVertexAttrib2fv) epoxy_glVertexAttrib2fv =
    firstCall<&epoxy_glVertexAttrib2fv, "epoxy_glVertexAttrib2fv">;
decltype(epoxy_glVertexAttrib3f) epoxy_glVertexAttrib3f =
    firstCall<&epoxy_glVertexAttrib3f, "epoxy_glVertexAttrib3f">;
decltype(epoxy_glVertexAttrib3fv) epoxy_glVertexAttrib3fv =
    firstCall<&epoxy_glVertexAttrib3fv, "epoxy_glVertexAttrib3fv">;
decltype(epoxy_glVertexAttrib4f) epoxy_glVertexAttrib4f =
    firstCall<&epoxy_glVertexAttrib4f, "epoxy_glVertexAttrib4f">;
decltype(epoxy_glVertexAttrib4fv) epoxy_glVertexAttrib4fv =
    firstCall<&epoxy_glVertexAttrib4fv, "epoxy_glVertexAttrib4fv">;
// Divisor 0 steps the attribute per vertex, 1 per instance, and 2 once every two instances.
decltype(epoxy_glVertexAttribDivisor) epoxy_glVertexAttribDivisor =
    firstCall<&epoxy_glVertexAttribDivisor, "epoxy_glVertexAttribDivisor">;
decltype(epoxy_glVertexAttribI4i) epoxy_glVertexAttribI4i =
    firstCall<&epoxy_glVertexAttribI4i, "epoxy_glVertexAttribI4i">;
decltype(epoxy_glVertexAttribI4iv) epoxy_glVertexAttribI4iv =
    firstCall<&epoxy_glVertexAttribI4iv, "epoxy_glVertexAttribI4iv">;
decltype(epoxy_glVertexAttribI4ui) epoxy_glVertexAttribI4ui =
    firstCall<&epoxy_glVertexAttribI4ui, "epoxy_glVertexAttribI4ui">;
decltype(epoxy_glVertexAttribI4uiv) epoxy_glVertexAttribI4uiv =
    firstCall<&epoxy_glVertexAttribI4uiv, "epoxy_glVertexAttribI4uiv">;
// Five arguments: integer attributes stay integers, so the flag for normalizing is absent.
// glVertexAttribPointer below has it in fourth place and takes six.
decltype(epoxy_glVertexAttribIPointer) epoxy_glVertexAttribIPointer =
    firstCall<&epoxy_glVertexAttribIPointer, "epoxy_glVertexAttribIPointer">;
decltype(epoxy_glVertexAttribPointer) epoxy_glVertexAttribPointer =
    firstCall<&epoxy_glVertexAttribPointer, "epoxy_glVertexAttribPointer">;
decltype(epoxy_glViewport) epoxy_glViewport = firstCall<&epoxy_glViewport, "epoxy_glViewport">;
// Unlike glClientWaitSync this has no result and takes the void branch; the wait happens in the GL
// server, and the calling thread goes on.
decltype(epoxy_glWaitSync) epoxy_glWaitSync = firstCall<&epoxy_glWaitSync, "epoxy_glWaitSync">;
