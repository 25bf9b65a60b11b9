#include "app/Startup.h"

#include "core/Prompts.h"
#include "core/ui/frmSplash.h"
#include "halvern/HalvernIntf.h"

#include <QApplication>

Startup::Startup(ProgramFolder folder, Prompts &prompts, const DataSecrets &secrets)
    : m_folder(std::move(folder))
    , m_prompts(prompts)
    , m_secrets(secrets)
{ }

Startup::~Startup() = default;

bool Startup::run()
{
    HalvernIntf::SetProgramInfo(QByteArrayLiteral("VKA"), m_folder.root().toLocal8Bit(), 8);

    QApplication::processEvents();
    m_splash = std::make_unique<frmSplash>();
    m_splash->showAndPaint();

    const bool ok = checkData();
    if (!ok)
        m_splash->hide();
    return ok;
}

bool Startup::checkData()
{
    const QString failure = m_data.loadCheckedData(m_folder, m_secrets, [] { QApplication::processEvents(); });
    if (!failure.isEmpty()) {
        m_prompts.message(failure);
        return false;
    }
    m_data.attackPhrases.load(m_folder);
    return true;
}
