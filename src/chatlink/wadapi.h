/* The chat client's plug-in interface as the program declares it: five C functions and the
   three callbacks handed to InitDDE. Strings are NUL-terminated Windows-1252 text. */
#pragma once

#include <stdint.h>

#if defined(_WIN32)
#define LQ_STDCALL __stdcall
#else
#define LQ_STDCALL
#endif

/* The chat text that TextCallback receives ends with four characters of the client's own before
   its terminator, the first NUL; the program drops the NUL, everything after it and those four.
   Our own chat clients end their texts with these four, so they are read as the real one is. */
#define WADAPI_TEXT_END "\r\n\r\n"

#ifdef __cplusplus
extern "C" {
#endif

typedef void(LQ_STDCALL* WadapiStatusCallback)(const char* status);
typedef void(LQ_STDCALL* WadapiEventCallback)(const char* name, int16_t code, const char* text);
typedef void(LQ_STDCALL* WadapiTextCallback)(const char* text);

typedef int16_t(LQ_STDCALL* WadapiInitDDE)(const char* exe, WadapiStatusCallback status,
                                           WadapiEventCallback event, WadapiTextCallback text);
typedef void(LQ_STDCALL* WadapiKillDDE)(void);
typedef void(LQ_STDCALL* WadapiDapiRegister)(const char* exe);
typedef void(LQ_STDCALL* WadapiDapiCommunicate)(const char* exe, int16_t kind, const char* target,
                                                const char* text);
typedef void(LQ_STDCALL* WadapiDapiGetAllText)(const char* exe);

#ifdef __cplusplus
}
#endif
