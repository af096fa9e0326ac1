#pragma once
// The plug-in endpoint: the starter (a plug-in host or the print dialog's extension) that the
// application serves, and handing the record back to it.

#include "app/app_color_and_trays.h"

class PdAppPluginEndpoint : public PdAppColorAndTrays {
public:
    void SetPeer(PdAppPeer* peer) { m_pPeer = peer; }
    // The record, with the starter's current print-dialog data laid over it, to the starter.
    void SendCoreDataToPeer();
    // Whether the record went to the starter during this run.
    bool HasSentCoreData() const { return m_bCoreDataSent; }

protected:
    explicit PdAppPluginEndpoint(PdAppUi& ui) : PdAppColorAndTrays(ui) {}
    ~PdAppPluginEndpoint() = default;

private:
    PdAppPeer* m_pPeer = nullptr;
    bool m_bCoreDataSent = false;
};
