/* A stand-in for the chat client's plug-in library, built by the tests and loaded the way the
   program loads the real one. It echoes said lines into its chat text, ends that text as the
   real client does, and gives statuses that the test sets through the Fake* functions. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "chatlink/wadapi.h"

#if defined(_WIN32)
#define EXPORT /* exported by name through wadapi_*.def */
#else
#define EXPORT __attribute__((visibility("default")))
#endif
#define CALL LQ_STDCALL

static WadapiStatusCallback g_status;
static WadapiEventCallback g_event;
static WadapiTextCallback g_text;
static char g_statusText[32] = "0";
static char* g_chat;
static size_t g_chatLen;
static int g_registers;
static int g_kills;

/* Adds the line a b c d to the chat text. */
static void Append(const char* a, const char* b, const char* c, const char* d) {
  size_t add = strlen(a) + strlen(b) + strlen(c) + strlen(d) + 2;
  char* grown = (char*)realloc(g_chat, g_chatLen + add + 1);
  if (!grown) return;
  g_chat = grown;
  g_chatLen += (size_t)sprintf(g_chat + g_chatLen, "%s%s%s%s\r\n", a, b, c, d);
}

EXPORT int16_t CALL InitDDE(const char* exe, WadapiStatusCallback status, WadapiEventCallback event,
                            WadapiTextCallback text) {
  (void)exe;
  g_status = status;
  g_event = event;
  g_text = text;
  if (g_event) g_event("init", 1, "ok");
  return 0;
}

EXPORT void CALL KillDDE(void) {
  ++g_kills;
  g_status = 0;
  g_text = 0;
}

EXPORT void CALL DapiRegister(const char* exe) {
  (void)exe;
  ++g_registers;
}

EXPORT void CALL DapiCommunicate(const char* exe, int16_t kind, const char* target, const char* text) {
  (void)exe;
  if (g_status) g_status(g_statusText);
  if (strcmp(g_statusText, "0") != 0) return;
  if (kind == 2) {
    Append("ESP to ", target, ": ", text);
  } else {
    Append("Plug Host", ": ", text, "");
  }
}

#ifndef FAKE_WADAPI_WITHOUT_GETALLTEXT
EXPORT void CALL DapiGetAllText(const char* exe) {
  (void)exe;
  if (g_status) g_status(g_statusText);
  if (!g_text) return;
  /* The text, then the four characters the real client ends it with before its NUL. */
  char* ended = (char*)malloc(g_chatLen + sizeof WADAPI_TEXT_END);
  if (!ended) return;
  if (g_chatLen > 0) memcpy(ended, g_chat, g_chatLen);
  memcpy(ended + g_chatLen, WADAPI_TEXT_END, sizeof WADAPI_TEXT_END);
  g_text(ended);
  free(ended);
}
#endif

/* Controls for the tests. */
EXPORT void CALL FakeSetStatus(const char* status) {
  strncpy(g_statusText, status, sizeof g_statusText - 1);
}
EXPORT int CALL FakeRegisters(void) { return g_registers; }
EXPORT int CALL FakeKills(void) { return g_kills; }
EXPORT void CALL FakeSay(const char* line) { Append(line, "", "", ""); }
/* Starts over: an empty chat text, status 0, no registrations counted. */
EXPORT void CALL FakeReset(void) {
  free(g_chat);
  g_chat = 0;
  g_chatLen = 0;
  strcpy(g_statusText, "0");
  g_registers = 0;
}
